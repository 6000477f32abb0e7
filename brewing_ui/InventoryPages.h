#pragma once

// The two inventory pages every ingredient type has: the page that adds to the inventory (or,
// for water, to the shopping list) and the page of an item opened from the inventory list.
// They differ between the types only in their ids.
struct InventoryPages {
    int addTemplateId;
    int itemTemplateId;
    int itemHeadingRid;  // the add page is headed "Add to Inventory"
    int nameField;
    int inventoryField;        // stored stock
    int inventoryAmountField;  // its alias on the add page
    int priceField;
    int priceParameter;        // item parameter of the price
    double preset;             // the stock the add page starts from, in the stored unit
    int addOrientation;        // of the add page's box
};

// Attaches both pages: the add page presets the stock when first built and keeps it when the
// pick list's selection changes; the item page shows the name read-only.
void AttachInventoryPages(const InventoryPages& pages);
