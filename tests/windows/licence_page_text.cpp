// What an installer's licence page says, read as a player reads it: waits
// for the installer's window of the given title, moves on from its first
// page once, and prints, in UTF-8, the text of the box the next page shows.
// Exits 1 where no such window or box comes within two minutes. Run under
// Wine by windows_installer_check.sh, beside the installer it reads.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    const wchar_t* title;
    HWND found = nullptr;
};

// The installer's window shown, its title the given one, which a page may
// follow with words of its own.
BOOL CALLBACK findInstaller(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<Search*>(search);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && wcsncmp(title, wanted.title, wcslen(wanted.title)) == 0) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findTextBox(HWND child, LPARAM found)
{
    wchar_t kind[32] = {};
    GetClassNameW(child, kind, 32);
    if (IsWindowVisible(child) && _wcsnicmp(kind, L"RichEdit", 8) == 0) {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}

// The box's text, asked of the installer's process as a screen reader asks.
std::wstring textOf(HWND box)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(box, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    text.resize(copied);
    return text;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fputs("usage: licence_page_text <installer window's title>\n", stderr);
        return 2;
    }
    bool movedOn = false;
    for (int wait = 0; wait < 1200; ++wait, Sleep(100)) {
        Search search{argv[1]};
        EnumWindows(findInstaller, reinterpret_cast<LPARAM>(&search));
        const HWND installer = search.found;
        if (installer == nullptr) {
            continue;
        }
        HWND box = nullptr;
        EnumChildWindows(installer, findTextBox, reinterpret_cast<LPARAM>(&box));
        if (box != nullptr) {
            const std::wstring text = textOf(box);
            const int bytes =
                WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
            std::string utf8(bytes, '\0');
            WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), bytes, nullptr, nullptr);
            std::fwrite(utf8.data(), 1, utf8.size(), stdout);
            return 0;
        }
        // The first page's Next button, once it can be pressed.
        const HWND next = GetDlgItem(installer, IDOK);
        if (!movedOn && next != nullptr && IsWindowVisible(next) && IsWindowEnabled(next)) {
            SendMessageTimeoutW(next, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
            movedOn = true;
        }
    }
    std::fwprintf(stderr, L"no licence page came in a window titled \"%ls\"\n", argv[1]);
    return 1;
}
