// The designer's fixed message texts.
#pragma once

// Texts thrown by the designer. The first two are the CheckActive and CheckInactive errors, and
// SSelectionAndRootChildrenSame is the Selection and AllComponents clash.
inline constexpr const char* SDesignerMustBeActive = "Designer must be active";
inline constexpr const char* SDesignerMustBeInactive = "Designer must be inactive";
inline constexpr const char* SSelectionAndRootChildrenSame =
    "Selection and RootChildren must not refer to the same component.";
inline constexpr const char* SDesignControlNotSpecified = "Design control not specified";
inline constexpr const char* SSelectionNotSpecified = "Selection component not specified";
inline constexpr const char* SDesignControlParentMustBeNil = "Design control parent must be nil";
inline constexpr const char* SDesignPanelNotSpecified = "Design panel not specified";
// Texts containing %s are format patterns taking one string, such as the panel or component name.
inline constexpr const char* SDesignPanelUsed = "Design panel '%s' is used by another designer";
inline constexpr const char* SNotImplemented = "Not implemented";
inline constexpr const char* SInvalidComponentName = "''%s'' is not a valid component name";
inline constexpr const char* SComponentNameExists = "A component named %s already exists";
inline constexpr const char* SNoVisualRepresentation =
    "Component '%s' has no visual representation";
inline constexpr const char* SCannotSelect = "Component '%s' can not be selected";
inline constexpr const char* SSomeComponentsLocked =
    "Some components are locked. Can not delete components";
// The \r\n splits this message over two lines.
inline constexpr const char* SComponentLocked =
    "Component '%s' or one of its childrens can not\r\nbe deleted because they are locked";
