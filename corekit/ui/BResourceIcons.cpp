/*
 * Loads icon files on demand and keeps them in three size sets of 16, 24 and 32 pixels. A lookup
 * by resource id goes through Find, which loads the icon on the first request and then reads the
 * set's index map. Ids that name the same file share one entry per size. Sizes above 32 bypass the
 * sets and are read from the 48 pixel file on each call. One shared instance serves the program
 * until ReleaseResourceIcons drops it.
 */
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

int BResourceIcons::Add(SizeSet& set, wxImage image) {
    // The image list takes only images of its own size.
    if (image.GetWidth() != set.pixels || image.GetHeight() != set.pixels)
        image.Rescale(set.pixels, set.pixels, wxIMAGE_QUALITY_HIGH);
    const wxBitmap withAlpha(image, 32);
    if (!withAlpha.IsOk()) return -1;
    // The index is taken before either container grows, and it is used for both. The bitmaps and
    // the image list must therefore always be extended together.
    const int index = set.list.GetImageCount();
    set.bitmaps.push_back(withAlpha);
    // The bitmap kept above retains smooth alpha; the image list gets a copy with a hard mask,
    // where alpha below 128 becomes fully transparent.
    if (image.HasAlpha()) image.ConvertAlphaToMask(128);
    set.list.Add(wxBitmap(image));
    return index;
}

void BResourceIcons::LoadIcon(int rid, const wxString& iconFile) {
    // Marked even if loading fails, so lookups through Find don't go to the disk again for this
    // id. A direct call to LoadIcon still tries again.
    m_looked.insert(rid);
    if (!IsSafeIconFileName(iconFile)) return;
    constexpr std::array<int, 3> kNoEntries{-1, -1, -1};
    std::array<int, 3>& indexes = m_fileIndexes.try_emplace(iconFile, kNoEntries).first->second;
    SizeSet* const sets[] = {&m_small, &m_medium, &m_large};
    // A file not found before is looked for again: it may be there by now.
    if (indexes == kNoEntries) {
        // The 32 pixel image is read first because it is the source for scaling when a smaller
        // file is missing.
        const wxImage large = ReadPng(iconFile, 32);
        if (large.IsOk()) indexes[2] = Add(m_large, large);
        for (int size = 0; size < 2; ++size) {
            wxImage image = ReadPng(iconFile, sets[size]->pixels);
            if (!image.IsOk() && large.IsOk())
                image = large.Scale(sets[size]->pixels, sets[size]->pixels, wxIMAGE_QUALITY_HIGH);
            if (image.IsOk()) indexes[size] = Add(*sets[size], image);
        }
    }
    // A size that could not be loaded gets no entry, so Find answers -1 for it.
    for (int size = 0; size < 3; ++size)
        if (indexes[size] >= 0) sets[size]->indexes[rid] = indexes[size];
}

void BResourceIcons::LoadMenuIcon(int rid) {
    if (!m_looked.insert(rid).second) return;
    wxString iconFile;
    if (m_resources.GetText(rid, Fid::ResIconFile, iconFile) && !iconFile.empty()) LoadIcon(rid, iconFile);
}

void BResourceIcons::LoadFirstMenuIcon() {
    auto* db = const_cast<BResource*>(&m_resources);
    BData menus(db, db->GetTable(BResource::kMenus));
    // Stops at the first menu icon that puts an image into the current set, so GetImageList hands
    // out an empty list only if no menu has a usable icon.
    for (int i = 0; i < menus.TableSize() && Current().list.GetImageCount() == 0; ++i)
        LoadMenuIcon(BData(db, menus.TableGetAt(i)).GetInt(BResource::kRidField));
}

BResourceIcons::SizeSet& BResourceIcons::Current() {
    const int size = GetIconSize();
    // Any icon size other than 16 or 24 uses the large set.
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
    // Stricter than Current: a size such as 20 has no set and gives false.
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
        // Sizes that can't be loaded are skipped, and the bundle is null only when none of the
        // four is available.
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
    // The resource is chosen when the instance is built; one that is set later is not seen until
    // the icons are released.
    if (!icons) {
        static const BResource empty;
        const BResource* resources = Corekit::GetResource();
        icons = std::make_unique<BResourceIcons>(resources ? *resources : empty);
    }
    return *icons;
}

// Image list pointers and references handed out earlier end here. The next call to ResourceIcons
// builds a new, empty instance.
void ReleaseResourceIcons() { Shared().reset(); }
