// The module's message texts.
#pragma once

inline constexpr const char* SRVXInvalidCompName = "''%s'' is not a valid component name";
inline constexpr const char* SRVXRootNotAssigned = "Root is not assigned.";
// The unit the module's assertions name.
inline constexpr const char* SRVXModuleUnit = "RVXDsgModule";
