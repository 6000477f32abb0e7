#pragma once
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/services/NumberFormat.h"

class BResource;

// The process-wide library object: character cell, application name and the resource database.
class Corekit {
public:
    static Corekit& Get();
    static BResource* GetResource() { return Get().m_resource; }
    // The options record: every option is read and written through it by option id.
    static BData& GetOptions() { return Get().m_options; }

    virtual ~Corekit();

    int m_xpix = 8;
    int m_ypix = 16;
    int m_scale = 1000;
    wxString m_appName;
    BResource* m_resource = nullptr;  // owned
    bool m_enterEscape = false;
    BData m_options;  // a handle on the options record; invalid until the options are built
    NumberFormat m_numberFormat;
};
