// SPDX-License-Identifier: MIT
// The host's combo box in its drop-down list style: a list of texts, each with a 32-bit item
// value, one of which is selected (ListIndex, -1 for none). Click is raised when the selection
// changes, whether the user chose an entry or code set ListIndex. Keys pressed while it has the
// focus arrive as KeyDown and KeyPress first.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>
#include <optional>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT ComboBox : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(int16_t ListIndex READ ListIndex WRITE ListIndex STORED false)
    Q_PROPERTY(int16_t ListCount READ ListCount)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)

public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    // At the end, or before `index` (0..ListCount; anything else raises 5).
    void AddItem(const QString& item, std::optional<int16_t> index = {});
    // An index outside the list raises 5.
    void RemoveItem(int16_t index);
    void Clear();
    // The text of an entry; outside the list, the empty text.
    QString List(int16_t index) const;
    void List(int16_t index, const QString& text);
    int16_t ListCount() const;
    // -1 selects nothing; an index outside -1..ListCount-1 raises 380.
    int16_t ListIndex() const;
    void ListIndex(int16_t index);
    // An index outside the list raises 381 (invalid property array index).
    int32_t ItemData(int16_t index) const;
    void ItemData(int16_t index, int32_t value);
    // The selected entry's text.
    QString Text() const;
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    void SetFocus();

    // The list widget itself (for tests and for drawing).
    QWidget* listWidget() const;

signals:
    void Click();
    void KeyDown(int16_t& KeyCode, int16_t Shift);
    void KeyPress(int16_t& KeyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
