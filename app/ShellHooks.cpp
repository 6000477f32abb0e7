/*
 * Creates the one shared, empty set of hooks on first use.
 */
#include "app/ShellHooks.h"

ShellHooks& GetShellHooks() {
    static ShellHooks hooks;
    return hooks;
}
