#pragma once
#include <map>

#include "corekit/data/BObject.h"

// The data half of a dialog template: what a pane shows and which functions it calls. It names
// window classes only by declaration and has no source file, so the record store and the model
// libraries (brewing, recipe) register templates without linking any window code. The window
// half (CreateLayout, CallInit, CallUpdate) is declared here and defined in corekit_ui; only
// window code calls it.
class BData;
class SPanel;
class wxKeyEvent;
class wxListEvent;
class wxSizer;

using SDialogTemplateFunc = bool (*)(int controlId, SPanel* panel, BData* record);
using SDialogTemplateFuncMap = std::map<int, SDialogTemplateFunc>;

// One static object per template id, living for the whole process. A record-type builder
// assigns the field list and hands the template to BSchema::AddDialogTemplate; the layer that
// owns the pane attaches the layout, update rules and handlers (docs/ARCHITECTURE.md,
// "Callbacks of higher layers"). Every callback receives the pane's working copy.
class SDialogTemplate : public BObject {
public:
    using LayoutCallback = wxSizer* (*)(SPanel* panel, BData* record, int flags);
    using InitCallback = void (*)(SPanel* panel, BData* record);
    using UpdateCallback = void (*)(SPanel* panel, BData* record, int fieldId);  // 0: every field
    using ListEditCallback = bool (*)(int listId, SPanel* panel, BData* record, wxListEvent& event, bool ending);
    using KeyCallback = bool (*)(int controlId, SPanel* panel, BData* record, wxKeyEvent& event);
    using UIUpdateCallback = bool (*)(SPanel* panel, BData* record);  // true suppresses the default pass

    explicit SDialogTemplate(int templateId) : id(templateId) {}
    ~SDialogTemplate() override = default;
    SDialogTemplate(const SDialogTemplate&) = delete;
    SDialogTemplate& operator=(const SDialogTemplate&) = delete;

    // A second registration for one control id replaces the first.
    void AddHandler(int controlId, SDialogTemplateFunc handler) { handlers[controlId] = handler; }
    bool HasHandler(int controlId) const { return Find(handlers, controlId) != nullptr; }
    bool CallHandler(int controlId, SPanel* panel, BData* record) const {
        SDialogTemplateFunc handler = Find(handlers, controlId);
        return handler && handler(controlId, panel, record);
    }
    bool HasUIHandler(int commandId) const { return Find(uiHandlers, commandId) != nullptr; }
    bool CallUIHandler(int commandId, SPanel* panel, BData* record) const {
        SDialogTemplateFunc handler = Find(uiHandlers, commandId);
        return handler && handler(commandId, panel, record);
    }

    void SetListEditHandler(ListEditCallback callback) { m_listEdit = callback; }
    void SetKeyHandler(KeyCallback callback) { m_key = callback; }
    bool HasListEditHandler() const { return m_listEdit != nullptr; }
    bool HasKeyHandler() const { return m_key != nullptr; }
    bool CallListEditHandler(int listId, SPanel* panel, BData* record, wxListEvent& event, bool ending) const {
        return m_listEdit && m_listEdit(listId, panel, record, event, ending);
    }
    bool CallKeyHandler(int controlId, SPanel* panel, BData* record, wxKeyEvent& event) const {
        return m_key && m_key(controlId, panel, record, event);
    }
    bool CallUIUpdate(SPanel* panel, BData* record) const { return uiUpdateCallback && uiUpdateCallback(panel, record); }

    // The window half, defined in corekit_ui (SDialogTemplateLayout.cpp).
    // The layout callback's sizer, else the default layout: one two-column group of the field list.
    wxSizer* CreateLayout(SPanel* panel, BData* record, int flags) const;
    // The init callback, then CallUpdate for every field.
    void CallInit(SPanel* panel, BData* record) const;
    // The update callback, then every computed, non-custom field of the list shown again.
    void CallUpdate(SPanel* panel, BData* record, int fieldId) const;

    const int id;
    const int* fieldList = nullptr;  // zero-terminated, in display order; static data, not owned
    LayoutCallback layoutCallback = nullptr;  // null: the default layout of the field list
    InitCallback initCallback = nullptr;
    UpdateCallback updateCallback = nullptr;
    UIUpdateCallback uiUpdateCallback = nullptr;
    SDialogTemplateFuncMap handlers;    // control id -> handler
    SDialogTemplateFuncMap uiHandlers;  // command id -> enabling handler; no record type fills it

private:
    static SDialogTemplateFunc Find(const SDialogTemplateFuncMap& map, int key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : it->second;
    }

    ListEditCallback m_listEdit = nullptr;
    KeyCallback m_key = nullptr;
};
