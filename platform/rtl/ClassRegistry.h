// The registry of classes that can be created by name (reading forms, pasting components).
// Names compare without regard to case.
#pragma once

#include "Object.h"

#include <initializer_list>
#include <string_view>

// Registering a second, different class under a registered name raises EFilerError
// "A class named %s already exists"; registering the same class again does nothing.
void RegisterClass(TClass Class);
void RegisterClasses(std::initializer_list<TClass> Classes);
void UnRegisterClass(TClass Class);
// None when no class of that name is registered.
TClass GetClass(std::string_view ClassName);
// Raises EClassNotFound "Class %s not found".
TClass FindClass(std::string_view ClassName);
