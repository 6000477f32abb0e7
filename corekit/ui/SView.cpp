#include "corekit/ui/SView.h"

#include "corekit/ui/SDocument.h"

SView::~SView() {
    if (document) document->RemoveWindow(windowId);
}

void SView::Update(BCommand*) { Refresh(); }

void SView::RefreshUnits(bool) { Update(nullptr); }
