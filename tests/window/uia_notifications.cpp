// A UI Automation client that prints the notifications a window raises, as a screen reader
// on Windows (Narrator, NVDA) is told of them:
//
//   uia_notifications [WINDOW_TITLE]
//
// It finds the top-level window of that title (waiting up to 30 s for it), or takes the
// whole desktop without one, subscribes to its notification events through
// IUIAutomation5::AddNotificationEventHandler, prints "listening", then one line per
// notification:
//
//   notification: <the words, in UTF-8>
//
// and ends when its standard input closes. A step that fails is printed with its HRESULT,
// and the program ends with 1.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <initguid.h>
#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text, int length) {
    if (text == nullptr || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

bool Failed(HRESULT result, const char* step) {
    if (SUCCEEDED(result))
        return false;
    char line[160];
    std::snprintf(line, sizeof line, "%s failed: HRESULT 0x%08lx", step,
                  static_cast<unsigned long>(result));
    Say(line);
    return true;
}

class Handler final : public IUIAutomationNotificationEventHandler {
  public:
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) ||
            IsEqualIID(iid, IID_IUIAutomationNotificationEventHandler)) {
            *object = static_cast<IUIAutomationNotificationEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement*, NotificationKind,
                                                      NotificationProcessing, BSTR words,
                                                      BSTR) override {
        Say("notification: " +
            Utf8(words, words != nullptr ? static_cast<int>(SysStringLen(words)) : 0));
        return S_OK;
    }

  private:
    LONG references_ = 1;
};

HWND FindTopLevel(const wchar_t* title) {
    for (int tries = 0; tries < 300; ++tries) {
        if (HWND window = FindWindowW(nullptr, title))
            return window;
        Sleep(100);
    }
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (Failed(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "CoInitializeEx"))
        return 1;
    IUIAutomation5* automation = nullptr;
    if (Failed(CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation5, reinterpret_cast<void**>(&automation)),
               "CoCreateInstance(CUIAutomation8, IUIAutomation5)"))
        return 1;

    IUIAutomationElement* element = nullptr;
    if (argc > 1) {
        HWND window = FindTopLevel(argv[1]);
        if (window == nullptr) {
            Say("no window titled " + Utf8(argv[1], static_cast<int>(wcslen(argv[1]))));
            return 1;
        }
        // Asking for the window's element is what makes its program start answering.
        if (Failed(automation->ElementFromHandle(window, &element), "ElementFromHandle"))
            return 1;
    } else if (Failed(automation->GetRootElement(&element), "GetRootElement")) {
        return 1;
    }

    auto* handler = new Handler;
    if (Failed(
            automation->AddNotificationEventHandler(element, TreeScope_Subtree, nullptr, handler),
            "AddNotificationEventHandler"))
        return 1;
    Say("listening");

    // Until the standard input closes.
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) &&
           read > 0) {
    }

    automation->RemoveAllEventHandlers();
    handler->Release();
    element->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
