/*
 * Supplies the key, default text, width and read buffer of every reminder field, chosen by table
 * and field number, and fills new tables with the defaults.
 */
#include "core/settings.h"

namespace lumika {

ReminderTables::ReminderTables() {
    for (ReminderTable* t : {&breaks, &weekly, &annual})
        for (int e = 1; e <= ReminderTable::Entries; ++e)
            for (int f = 1; f <= t->fieldCount; ++f)
                t->at(e, f) = ReminderFieldDefault(t->table, f);
}

std::string ReminderKey(int table, int field, int entry) {
    // The field is a single digit, so the entry needs no padding: "TC1(111)" is field 1 of entry
    // 11.
    return "TC" + std::to_string(table) + "(" + std::to_string(field) + std::to_string(entry) + ")";
}

std::string ReminderFieldDefault(int table, int field) {
    // Table and field form a two-digit number: 24 is field 4 of the weekly table.
    switch (table * 10 + field) {
    case 12:
    case 22:
    case 33:
        return "00:00";
    case 24:
        return "8";
    case 32:
        return "0000-00-00";
    case 23:
    case 34:
        return "";
    default:
        return "0";
    }
}

int ReminderFieldWidth(int table, int field) {
    switch (table * 10 + field) {
    case 12:
    case 22:
    case 33:
        return 5;
    case 32:
        return 10;
    case 23:
    case 34:
        return 22; // the message: counted in characters, so 20 full-width ones fit
    default:
        return 1;
    }
}

std::size_t ReminderFieldBuffer(int table, int field) {
    return static_cast<std::size_t>(ReminderFieldWidth(table, field)) * 2 + 1;
}

} // namespace lumika
