#include "corekit/services/Corekit.h"

#include "corekit/services/BResource.h"

Corekit& Corekit::Get() {
    static Corekit corekit;
    return corekit;
}

Corekit::~Corekit() { delete m_resource; }
