/*
 * Holds the process-wide designer list in a static created on first use, and returns the first
 * active designer whose module has the given root.
 */
#include "DesignerRegistry.h"

#include "RVXDsgDesigner.h"

TListenerList<TRVXCustomDesigner>& DesignerRegistry() {
    static TListenerList<TRVXCustomDesigner> Designers;
    return Designers;
}

TRVXCustomDesigner* TRVXCustomDesigner::FindActiveDesignerOf(TComponent* ARoot) {
    for (TRVXCustomDesigner* Designer : DesignerRegistry().Items())
        if (Designer->Active() && Designer->Module() && Designer->Module()->Root() == ARoot)
            return Designer;
    return nullptr;
}
