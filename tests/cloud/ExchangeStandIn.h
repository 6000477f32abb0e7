#pragma once
// The service's data exchange on the stand-in: "/DPutData.php" stores the uploaded record's
// JSON under its type code with an id and a date of its own; "/DGetData.php" answers the JSON
// array of the records of the asked type code, seeded ones and uploads alike. A test may delay
// the list of one type code.
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback/CloudAccount.h"

namespace testsupport {

class ExchangeStore {
public:
    explicit ExchangeStore(CloudAccount& account) {
        account.Serve("/DPutData.php", [this](const RecordedRequest& request) {
            const auto fields = DecodeForm(request.body);
            const auto type = fields.find("type");
            const auto json = fields.find("json");
            if (type == fields.end() || json == fields.end() || json->second.empty() || json->second[0] != '{')
                return Reply{200, "Error\nNo record"};
            Add(std::stoi(type->second), json->second.substr(1, json->second.size() - 1));
            return Reply{200, "Success\n"};
        });
        account.Serve("/DGetData.php", [this](const RecordedRequest& request) {
            const auto fields = DecodeForm(request.body);
            const int type = fields.count("type") ? std::stoi(fields.at("type")) : 0;
            std::lock_guard guard(m_mutex);
            std::string list = "[";
            for (const std::string& record : m_records[type]) list += (list.size() > 1 ? "," : "") + record;
            Reply reply{200, "Success\n" + list + "]"};
            if (const auto delay = m_delays.find(type); delay != m_delays.end()) reply.delay = delay->second;
            return reply;
        });
    }

    // A record of the exchange: the members of its object without the braces.
    void Seed(int typeCode, const std::string& members) { Add(typeCode, members + "}"); }
    void Delay(int typeCode, std::chrono::milliseconds delay) {
        std::lock_guard guard(m_mutex);
        m_delays[typeCode] = delay;
    }
    // The stored objects of the type code, as the list sends them.
    std::vector<std::string> Records(int typeCode) {
        std::lock_guard guard(m_mutex);
        return m_records[typeCode];
    }

private:
    // The object's members after the opening brace, the closing brace included.
    void Add(int typeCode, const std::string& rest) {
        std::lock_guard guard(m_mutex);
        const std::string id = std::to_string(++m_lastId);
        const std::string sep = rest == "}" ? "" : ",";
        m_records[typeCode].push_back("{\"uid\":\"" + id + "\",\"mtime\":\"2026-03-0" + std::to_string(m_lastId % 9 + 1) +
                                      " 10:00:00\"" + sep + rest);
    }

    std::mutex m_mutex;
    int m_lastId = 100;
    std::map<int, std::vector<std::string>> m_records;
    std::map<int, std::chrono::milliseconds> m_delays;
};

}  // namespace testsupport
