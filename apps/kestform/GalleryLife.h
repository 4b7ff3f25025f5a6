// SPDX-License-Identifier: MIT
// What the gallery's indicators show. Messages are not saved with a ticker and nothing starts a
// processor monitor by itself, so the runner fills the tickers and, when the gallery runs on a
// screen, starts them scrolling and starts the monitors on this machine's real load. A render
// shows the same on every machine: tickers still, monitors idle.
#pragma once

namespace KestControls {
class Form;
}

namespace KestForm {

class GalleryLife {
public:
    static void start(KestControls::Form& gallery, bool live);
};

} // namespace KestForm
