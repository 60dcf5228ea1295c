// Message texts of the module's event binding, streaming, frames and clipboard.
#pragma once

inline constexpr const char* SRVXInvalidEventHandlerOwner = "'%s' has invalid event handler owner.";
inline constexpr const char* SRVXInvalidEventHandlerName =
    "'%s' is not a valid event handler name.";
// The count 65535 is what a uint16_t id counter starting at 1 can give out.
inline constexpr const char* SRVXTooManyEventHandlers =
    "No event handler id is left for '%s': the module has used all 65535.";
// Each %s takes one argument; ReaderCreateComponent fills this one with the class name it could
// not resolve.
inline constexpr const char* SRVXClassNotFound = "Class %s not found";
inline constexpr const char* SRVXFrameNotInherits =
    "Frame-copy '%s' is not inherits from provided frame module '%s' root class.";
inline constexpr const char* SRVXFrameModuleNotFound = "Frame module %s is not found.";
inline constexpr const char* SRVXFrameModuleNameEmpty = "Frame module name can't be empty.";
inline constexpr const char* SRVXFrameMapNameEmpty = "Can't insert frame module with empty name.";
