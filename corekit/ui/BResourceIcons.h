#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/imaglist.h>

class BResource;

// The icons of the Menu resources at 16, 24 and 32 pixels, looked up by RID: an image list (with
// masks) and a bitmap array (with alpha) per size, sharing one index. An icon is decoded the first
// time its RID is asked for: the start shows a few dozen of the several hundred icons.
class BResourceIcons {
public:
    explicit BResourceIcons(const BResource& resources);

    // Loads the three sizes of one icon; a missing 24 or 16 pixel file is scaled from the
    // 32 pixel image. Names with a path in them are refused. Commands that name the same file
    // share its entries: it is decoded once.
    void LoadIcon(int rid, const wxString& iconFile);
    // The icon the Menu resource names, unless this RID was already looked at.
    void LoadMenuIcon(int rid);

    int GetIconIndex16(int rid) { return Find(m_small, rid); }
    int GetIconIndex24(int rid) { return Find(m_medium, rid); }
    int GetIconIndex32(int rid) { return Find(m_large, rid); }
    // At the current size (from the display scale). A list view or tree sizes its rows from the
    // images in the list when it takes it, so the list is never handed out empty.
    wxImageList* GetImageList();
    // Every icon decoded so far, by index.
    const std::vector<wxBitmap>& GetIconBitmaps();
    int GetIconIndex(int rid);

    // 16, 24 or 32 from memory; above 32 the 48 pixel file; any other size: false.
    bool GetIconBitmap(int rid, int size, wxBitmap& out);
    bool GetIcon(int rid, wxBitmap& out);
    // Read from its file on every call.
    bool GetLargeIcon(int rid, wxBitmap& out) const;
    // Every size the RID has, for a window's icons; null when it has none.
    std::unique_ptr<wxIconBundle> GetIconBundle(int rid);

private:
    struct SizeSet {
        explicit SizeSet(int pixels) : pixels(pixels), list(pixels, pixels, true) {}
        int pixels;
        wxImageList list;
        std::vector<wxBitmap> bitmaps;
        std::map<int, int> indexes;
    };
    int Find(const SizeSet& set, int rid);
    // The new entry's index; -1 when the image could not be made into a bitmap.
    static int Add(SizeSet& set, wxImage image);
    SizeSet& Current();
    void LoadFirstMenuIcon();

    const BResource& m_resources;
    SizeSet m_small{16};
    SizeSet m_medium{24};
    SizeSet m_large{32};
    std::set<int> m_looked;  // RIDs whose icon was loaded or found missing
    // Per file: its entries in m_small, m_medium and m_large (-1 where it has none).
    std::map<wxString, std::array<int, 3>> m_fileIndexes;
};

// The icons of the library's resource database, loaded on first use.
BResourceIcons& ResourceIcons();
// Frees them before the toolkit shuts down.
void ReleaseResourceIcons();
