/*
 * Keeps a process-wide map from class names to classes that RegisterClass fills and GetClass and
 * FindClass query; names compare without regard to case. The map is a function-local static, so it
 * exists from its first use, even during static initialization.
 */
#include "ClassRegistry.h"

#include "Exceptions.h"
#include "TextMap.h"

namespace {
TTextMap<TClass>& Registry() {
    static TTextMap<TClass> Classes;
    return Classes;
}
} // namespace

void RegisterClass(TClass Class) {
    Class->PropInfos(); // publishes the members now, so that a faulty class is refused here
    auto [It, Added] = Registry().emplace(Class->OwnClassName(), Class);
    // Registering the same class again finds it under its name and does nothing.
    if (!Added && It->second != Class)
        throw EFilerError(Format("A class named %s already exists", {Class->OwnClassName()}));
}

void RegisterClasses(std::initializer_list<TClass> Classes) {
    for (TClass Class : Classes)
        RegisterClass(Class);
}

void UnRegisterClass(TClass Class) {
    auto It = Registry().find(Class->OwnClassName());
    // The entry is removed only when the name maps to this very class, so another class of that
    // name stays registered.
    if (It != Registry().end() && It->second == Class)
        Registry().erase(It);
}

TClass GetClass(std::string_view ClassName) {
    auto It = Registry().find(ClassName);
    return It == Registry().end() ? nullptr : It->second;
}

TClass FindClass(std::string_view ClassName) {
    TClass Class = GetClass(ClassName);
    if (!Class)
        throw EClassNotFound(Format("Class %s not found", {ClassName}));
    return Class;
}
