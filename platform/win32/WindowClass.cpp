// Window classes: registered by name, case-insensitive.
#include "WinBase.h"
#include "WindowImpl.h"

#include "rtl/StrUtils.h"

// Upper-casing makes names that differ only in case share one key; a null name maps to the empty
// key, which RegisterClassEx never stores because it rejects empty names.
static std::string ClassKey(const char* Name) {
    return UpperCase(Name ? Name : "");
}

ATOM RegisterClassEx(const WNDCLASSEX* Class) {
    if (!Class || !Class->lpszClassName || !*Class->lpszClassName || !Class->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& Classes = WinState().Classes;
    std::string Key = ClassKey(Class->lpszClassName);
    if (Classes.count(Key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Classes are shared, so windows holding one keep it alive after UnregisterClass drops it from
    // the map.
    auto C = std::make_shared<TWndClass>();
    // The stored name keeps the caller's case; only the map key is folded.
    C->Name = Class->lpszClassName;
    C->Style = Class->style;
    C->Proc = Class->lpfnWndProc;
    C->Instance = Class->hInstance;
    C->Cursor = Class->hCursor;
    C->Background = Class->hbrBackground;
    Classes[Key] = C;
    // The atom is 0xC000 plus the number of classes after insertion, so the first class registered
    // gets 0xC001.
    return static_cast<ATOM>(0xC000 + Classes.size());
}

BOOL UnregisterClass(const char* ClassName, HINSTANCE) {
    if (WinState().Classes.erase(ClassKey(ClassName)) == 0) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE, const char* ClassName, WNDCLASSEX* Class) {
    auto& Classes = WinState().Classes;
    auto It = Classes.find(ClassKey(ClassName));
    if (It == Classes.end() || !Class) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    const TWndClass& C = *It->second;
    Class->style = C.Style;
    Class->lpfnWndProc = C.Proc;
    Class->hInstance = C.Instance;
    Class->hCursor = C.Cursor;
    Class->hbrBackground = C.Background;
    // The name points into the stored class, so it must not be used once that class object is
    // gone.
    Class->lpszClassName = C.Name.c_str();
    return TRUE;
}

std::shared_ptr<TWndClass> FindClass(const char* Name) {
    auto& Classes = WinState().Classes;
    auto It = Classes.find(ClassKey(Name));
    return It == Classes.end() ? nullptr : It->second;
}

int GetClassName(HWND Wnd, char* Buffer, int Size) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Buffer || Size <= 0)
        return 0;
    // The name is cut to Size - 1 bytes so the terminating zero fits; with Size 1 only the zero is
    // written and 0 is returned.
    std::string Name = W->Class->Name.substr(0, size_t(Size - 1));
    std::copy(Name.begin(), Name.end(), Buffer);
    Buffer[Name.size()] = 0;
    return static_cast<int>(Name.size());
}
