// SPDX-License-Identifier: MIT
// kest-smb-helper [--port N] list <smb-url>
//
// Lists one level of the SMB network (workgroups, the servers of a workgroup, the shares of a
// server or the entries of a folder) and answers on standard output with one JSON object:
// {"ok":true,"entries":[{"type":T,"name":"...","comment":"..."}]} with libsmbclient's entry
// types, or {"ok":false,"error":"...","errno":N}. It logs in as a guest only: it asks for no
// credentials, takes none from the environment or a credentials cache, and logs none.
//
// Exit status: 0 listed, 1 the address could not be listed, 2 wrong arguments, 3 the answer
// would pass its bounds, 4 the SMB client could not be set up.
//
// A program of its own because libsmbclient (GPL-3.0-or-later) is kept out of the library's
// process: it is not thread-safe, and a silent host blocks it in calls that cannot be cancelled,
// so the caller waits with a time limit and kills the helper when it passes.
#include "apps/kest-smb-helper/JsonAnswer.h"

#include <libsmbclient.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

enum Status { Listed = 0, NotListed = 1, Usage = 2, TooBig = 3, NoClient = 4 };

constexpr std::size_t MaxUrlBytes = 4096;
constexpr int ClientTimeoutMs = 10000;

int answer(const std::string& text, int status)
{
    // One write of the whole answer: a reader never sees half a listing.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return NotListed;
    return status;
}

// The guest's login, whatever the server asks for.
void guestLogin(SMBCCTX*, const char*, const char*, char*, int, char* user, int userLength, char* password,
    int passwordLength)
{
    if (userLength > 0)
        std::snprintf(user, std::size_t(userLength), "%s", "guest");
    if (passwordLength > 0)
        password[0] = '\0';
}

bool isUrl(std::string_view url)
{
    if (url.size() > MaxUrlBytes || url.substr(0, 6) != "smb://")
        return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool parsePort(const char* text, int& port)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > 65535)
        return false;
    port = int(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using KestSmbHelper::Answer;
    int port = 0;
    int next = 1;
    if (next + 1 < argc && std::strcmp(argv[next], "--port") == 0) {
        if (!parsePort(argv[next + 1], port))
            return answer(Answer::failure("the port is no number from 1 to 65535", EINVAL), Usage);
        next += 2;
    }
    if (argc - next != 2 || std::strcmp(argv[next], "list") != 0)
        return answer(Answer::failure("usage: kest-smb-helper [--port N] list smb://...", EINVAL), Usage);
    const char* url = argv[next + 1];
    if (!isUrl(url))
        return answer(Answer::failure("not an smb:// address", EINVAL), Usage);

    SMBCCTX* context = smbc_new_context();
    if (!context)
        return answer(Answer::failure("no SMB client", errno), NoClient);
    smbc_setDebug(context, 0);
    smbc_setOptionDebugToStderr(context, 1);
    smbc_setFunctionAuthDataWithContext(context, guestLogin);
    smbc_setOptionUseKerberos(context, 0);
    smbc_setOptionFallbackAfterKerberos(context, 0);
    smbc_setOptionUseCCache(context, 0);
    smbc_setOptionNoAutoAnonymousLogin(context, 0);
    smbc_setTimeout(context, ClientTimeoutMs);
    if (port)
        smbc_setPort(context, uint16_t(port));
    if (!smbc_init_context(context)) {
        const int error = errno;
        smbc_free_context(context, 1);
        return answer(Answer::failure("the SMB client could not start", error), NoClient);
    }

    int status = Listed;
    std::string text;
    SMBCFILE* dir = smbc_getFunctionOpendir(context)(context, url);
    if (!dir) {
        // libsmbclient fails some browse listings (a workgroup over SMB2 and later) without errno.
        const int error = errno;
        text = error != 0 ? Answer::failure(std::strerror(error), error)
                          : Answer::failure("the SMB client could not open the address", EIO);
        status = NotListed;
    } else {
        Answer listing;
        errno = 0;
        while (const smbc_dirent* entry = smbc_getFunctionReaddir(context)(context, dir)) {
            const std::string_view name(entry->name);
            if (name == "." || name == "..")
                continue;
            const std::string_view comment
                = entry->comment ? std::string_view(entry->comment) : std::string_view();
            if (!listing.add(int(entry->smbc_type), name, comment)) {
                status = TooBig;
                break;
            }
        }
        const int error = errno;
        if (status == TooBig)
            text = Answer::failure("the listing passes the answer's bounds", E2BIG);
        else if (error != 0) {
            text = Answer::failure(std::strerror(error), error);
            status = NotListed;
        } else
            text = listing.success();
        smbc_getFunctionClosedir(context)(context, dir);
    }
    smbc_free_context(context, 1);
    return answer(text, status);
}
