#pragma once
#include <functional>
#include <vector>

class BDb;

// Record-type builders of the layers above the documents layer. The program hands them to the
// document before constructing it; the document calls them at their fixed places of the
// registration order and never names them itself.
using SchemaBuilder = std::function<void(BDb*)>;

struct DocumentBuilders {
    std::vector<SchemaBuilder> tools;  // the calculators, after the document's own types
    std::vector<SchemaBuilder> cloud;  // the cloud types, last
};
