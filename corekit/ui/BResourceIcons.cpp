#include "corekit/ui/BResourceIcons.h"

#include <wx/filefn.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/IconFiles.h"
#include "corekit/ui/ImageHandlers.h"

namespace {
// An image from a PNG file; an invalid image when the file is missing or unreadable.
wxImage ReadPng(const wxString& iconFile, int size) {
    wxString path;
    GetIconPath(path, iconFile, size);
    if (!wxFileExists(path)) return wxImage();
    RegisterImageHandlers();
    wxLogNull quiet;
    return wxImage(path, wxBITMAP_TYPE_PNG);
}

std::unique_ptr<BResourceIcons>& Shared() {
    static std::unique_ptr<BResourceIcons> icons;
    return icons;
}
}  // namespace

BResourceIcons::BResourceIcons(const BResource& resources) : m_resources(resources) {}

int BResourceIcons::Find(const SizeSet& set, int rid) {
    LoadMenuIcon(rid);
    auto it = set.indexes.find(rid);
    return it == set.indexes.end() ? -1 : it->second;
}

void BResourceIcons::Add(SizeSet& set, int rid, wxImage image) {
    // The image list takes only images of its own size.
    if (image.GetWidth() != set.pixels || image.GetHeight() != set.pixels)
        image.Rescale(set.pixels, set.pixels, wxIMAGE_QUALITY_HIGH);
    const wxBitmap withAlpha(image, 32);
    if (!withAlpha.IsOk()) return;
    set.indexes[rid] = set.list.GetImageCount();
    set.bitmaps.push_back(withAlpha);
    if (image.HasAlpha()) image.ConvertAlphaToMask(128);
    set.list.Add(wxBitmap(image));
}

void BResourceIcons::LoadIcon(int rid, const wxString& iconFile) {
    m_looked.insert(rid);
    if (!IsSafeIconFileName(iconFile)) return;
    const wxImage large = ReadPng(iconFile, 32);
    if (large.IsOk()) Add(m_large, rid, large);
    for (SizeSet* set : {&m_medium, &m_small}) {
        wxImage image = ReadPng(iconFile, set->pixels);
        if (!image.IsOk() && large.IsOk()) image = large.Scale(set->pixels, set->pixels, wxIMAGE_QUALITY_HIGH);
        if (image.IsOk()) Add(*set, rid, image);
    }
}

void BResourceIcons::LoadMenuIcon(int rid) {
    if (!m_looked.insert(rid).second) return;
    wxString iconFile;
    if (m_resources.GetText(rid, Fid::ResIconFile, iconFile) && !iconFile.empty()) LoadIcon(rid, iconFile);
}

void BResourceIcons::LoadFirstMenuIcon() {
    auto* db = const_cast<BResource*>(&m_resources);
    BData menus(db, db->GetTable(BResource::kMenus));
    for (int i = 0; i < menus.TableSize() && Current().list.GetImageCount() == 0; ++i)
        LoadMenuIcon(BData(db, menus.TableGetAt(i)).GetInt(BResource::kRidField));
}

BResourceIcons::SizeSet& BResourceIcons::Current() {
    const int size = GetIconSize();
    return size == 16 ? m_small : size == 24 ? m_medium : m_large;
}

wxImageList* BResourceIcons::GetImageList() {
    if (Current().list.GetImageCount() == 0) LoadFirstMenuIcon();
    return &Current().list;
}

const std::vector<wxBitmap>& BResourceIcons::GetIconBitmaps() { return Current().bitmaps; }
int BResourceIcons::GetIconIndex(int rid) { return Find(Current(), rid); }

bool BResourceIcons::GetIconBitmap(int rid, int size, wxBitmap& out) {
    if (size > 32) return GetLargeIcon(rid, out);
    const SizeSet* set = size == 16 ? &m_small : size == 24 ? &m_medium : size == 32 ? &m_large : nullptr;
    if (!set) return false;
    const int index = Find(*set, rid);
    if (index < 0 || index >= static_cast<int>(set->bitmaps.size())) return false;
    out = set->bitmaps[index];
    return true;
}

bool BResourceIcons::GetIcon(int rid, wxBitmap& out) { return GetIconBitmap(rid, GetIconSize(), out); }

bool BResourceIcons::GetLargeIcon(int rid, wxBitmap& out) const {
    wxString iconFile;
    if (!m_resources.GetText(rid, Fid::ResIconFile, iconFile) || !IsSafeIconFileName(iconFile)) return false;
    const wxImage image = ReadPng(iconFile, 48);
    if (!image.IsOk()) return false;
    out = wxBitmap(image, 32);
    return out.IsOk();
}

std::unique_ptr<wxIconBundle> BResourceIcons::GetIconBundle(int rid) {
    auto bundle = std::make_unique<wxIconBundle>();
    wxBitmap bitmap;
    for (int size : {16, 24, 32, 48}) {
        if (!GetIconBitmap(rid, size, bitmap) || !bitmap.IsOk()) continue;
        wxIcon icon;
        icon.CopyFromBitmap(bitmap);
        bundle->AddIcon(icon);
    }
    if (bundle->IsEmpty()) return nullptr;
    return bundle;
}

BResourceIcons& ResourceIcons() {
    std::unique_ptr<BResourceIcons>& icons = Shared();
    if (!icons) {
        static const BResource empty;
        const BResource* resources = Corekit::GetResource();
        icons = std::make_unique<BResourceIcons>(resources ? *resources : empty);
    }
    return *icons;
}

void ReleaseResourceIcons() { Shared().reset(); }
