// A folder reply comes from a server: any bytes must read into folder records, and the tables
// that follow them, the breadcrumb and the containment walks must end, whatever parents the
// reply gives (loops and repeated ids included).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "cloud/CloudFolderTree.h"
#include "cloud/CloudRequest.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "documents/CloudFields.h"
#include "documents/RootTables.h"

namespace {
const wxString& ReplyPath() {
    static const wxString path = wxFileName::CreateTempFileName("kwfuzzfolders");
    return path;
}

// The folder records and the Cloud entries in small, with their two root tables.
void MakeTables(BDb& db) {
    auto* folder = new BSchema(&db, CloudFolderField::TypeId, "CloudFolder");
    folder->AddString(CloudField::Name, "Name", 64, "");
    for (int id : {CloudFolderField::Id, CloudFolderField::Parent, CloudField::Private})
        folder->AddInt(id, wxString::Format("I%d", id), 0, 0);
    auto* entry = new BSchema(&db, CloudField::TypeId, "Cloud");
    entry->AddString(CloudField::Name, "Name", 64, "");
    for (int id : {CloudField::Folder, CloudField::ServerId}) entry->AddInt(id, wxString::Format("I%d", id), 0, 0);
    db.RegisterTable(db.NewTable(kCloudFolderTable, kCloudFolderTable, L"CloudFolder", true, 16), false);
    db.RegisterTable(db.NewTable(kCloudTable, kCloudTable, L"Cloud", true, 16), false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        wxFFile file(ReplyPath(), "wb");
        if (!file.IsOpened() || file.Write(data, size) != size || !file.Close()) std::abort();
    }
    BDb db;
    MakeTables(db);
    BData root(&db, db.GetTable(kCloudTable));
    // Entries in the folders the first bytes name, some of which the reply may not list.
    for (size_t i = 0; i < size && i < 4; ++i) {
        BData entry(&db, db.NewRecordById(CloudField::TypeId));
        entry.SetInt(CloudField::Folder, data[i] % 8);
        root.TableAppend(entry.GetId());
    }
    for (int pass = 0; pass < 2; ++pass) {
        CloudRequest request(19, "/GetFolders.php");
        request.replyPath = ReplyPath();
        if (!request.OpenReply()) std::abort();
        wxString first;
        request.ReadLine(first);
        ReadCloudFolderList(request, &db);
        int moves = 0;
        SyncCloudFolderTables(&db, [&moves](int) { ++moves; });
    }
    // A second reading of the same reply leaves one table per listed folder id.
    std::vector<wxString> names;
    std::vector<int> handles;
    for (int handle : root.TableItems()) {
        const BData item(&db, handle);
        if (!item.IsTable()) continue;
        const int id = item.GetInt(Fid::TExtra);
        if (FindCloudFolderTable(&db, id) != handle && id != 0) std::abort();
        GetCloudFolderPath(&db, handle, "Cloud", names, handles);
        if (names.empty() || names.size() > kMaxCloudPathLevels || names.size() != handles.size()) std::abort();
        root.SetInt(Fid::TExtra, id);
        for (int other : root.TableItems()) CloudFolderFilter(other, &root);
        for (int other : root.TableItems()) CloudFolderContains(&db, id, BData(&db, other).GetInt(Fid::TExtra));
    }
    return 0;
}
