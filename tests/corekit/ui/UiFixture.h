#pragma once
// A scratch resources folder with generated icon files, and a resource database installed as
// the library's for one test.
#include <gtest/gtest.h>

#include <memory>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "support/ScratchFolder.h"

class ScratchResources : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::make_unique<testsupport::ScratchFolder>("kwres");
        m_root = m_folder->Path();
        wxFileName::Mkdir(m_root + "icons", 0700, wxPATH_MKDIR_FULL);
        wxGetEnv("KW_RESOURCES_DIR", &m_savedResources);
        wxSetEnv("KW_RESOURCES_DIR", m_root);
        m_savedDb = Corekit::Get().m_resource;
        Corekit::Get().m_resource = &m_res;
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    }
    void TearDown() override {
        Corekit::Get().m_resource = m_savedDb;
        wxSetEnv("KW_RESOURCES_DIR", m_savedResources);
        m_folder.reset();
    }

    // A square PNG with an alpha channel, named the way the resources name icons.
    void WriteIcon(const wxString& file, int size) {
        wxImage image(size, size);
        image.SetRGB(wxRect(0, 0, size, size), 200, 120, 20);
        image.InitAlpha();
        ASSERT_TRUE(image.SaveFile(m_root + "icons/" + file, wxBITMAP_TYPE_PNG));
    }

    // A resource of the table with the RID and texts given.
    void Add(int table, int rid, std::initializer_list<std::pair<int, const wchar_t*>> texts) {
        BData record(&m_res, m_res.FindSchema(table));
        record.SetInt(BResource::kRidField, rid);
        for (const auto& [field, text] : texts) record.SetString(field, text);
        BData(&m_res, m_res.GetTable(table)).TableAppend(record.GetId());
    }
    // Enters every record added into the RID map; once, after the last Add.
    void Remap() {
        for (int table : {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions})
            m_res.RemapIds(table);
    }

    std::unique_ptr<testsupport::ScratchFolder> m_folder;
    wxString m_root;
    wxString m_savedResources;
    BResource m_res;
    BResource* m_savedDb = nullptr;
};
