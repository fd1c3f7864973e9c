// Reading a libpq connection string, in either of its forms, into the
// keywords it sets, the way libpq itself reads them:
//
//   host=lab-db port=5432 dbname=kesto user=lab password='a b;c'
//   postgresql://lab:a%20b%3Bc@lab-db:5432/kesto?sslmode=require
#include "database_p.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace kesto::platform::database {

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void skipSpaces(std::string_view text, std::size_t &at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
}

// One value of the keyword form from `at`: in quotes, or up to a space; a
// backslash takes the character after it as it is. False when a quote is
// left open.
bool keywordValue(std::string_view text, std::size_t &at, std::string &value) {
    const bool quoted = at < text.size() && text[at] == '\'';
    for (at += quoted ? 1 : 0; at < text.size(); ++at) {
        if (quoted ? text[at] == '\'' : isSpace(text[at])) {
            ++at;
            return true;
        }
        if (text[at] == '\\' && ++at == text.size())
            break;
        value += text[at];
    }
    return !quoted;
}

bool readKeywords(std::string_view text, Keywords &keywords) {
    std::size_t at = 0;
    for (skipSpaces(text, at); at < text.size(); skipSpaces(text, at)) {
        const std::size_t start = at;
        while (at < text.size() && text[at] != '=' && !isSpace(text[at]))
            ++at;
        std::string name(text.substr(start, at - start));
        skipSpaces(text, at);
        if (name.empty() || at == text.size() || text[at] != '=')
            return false;
        skipSpaces(text, ++at);
        std::string value;
        if (!keywordValue(text, at, value))
            return false;
        keywords.emplace_back(std::move(name), std::move(value));
    }
    return true;
}

bool hexByte(std::string_view two, unsigned char &byte) {
    const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), byte, 16);
    return two.size() == 2 && error == std::errc() && end == two.data() + 2;
}

// `text` with each %XX made the byte it names.
std::string decoded(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        if (text[at] == '%' && hexByte(text.substr(at + 1, 2), byte)) {
            bytes += static_cast<char>(byte);
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

void addDecoded(Keywords &keywords, const char *name, std::string_view text) {
    if (!text.empty())
        keywords.emplace_back(name, decoded(text));
}

// One host of a URI, "lab-db:5432" or "[::1]:5432", into its name and its
// port ("" without one). False for an IPv6 address left open.
bool readHost(std::string_view text, std::string &host, std::string &port) {
    std::size_t nameEnd = text.find(':');
    std::string_view name = text.substr(0, nameEnd);
    if (!text.empty() && text[0] == '[') {
        nameEnd = text.find(']');
        if (nameEnd == std::string_view::npos)
            return false;
        name = text.substr(1, nameEnd - 1);
        nameEnd = text.find(':', nameEnd);
    }
    host += name;
    port += nameEnd == std::string_view::npos ? std::string_view() : text.substr(nameEnd + 1);
    return true;
}

// A URI's hosts, "a:5432,b", as libpq's lists of hosts and of ports.
bool readHosts(std::string_view hosts, Keywords &keywords) {
    std::string host;
    std::string port;
    for (std::size_t at = 0;; host += ',', port += ',') {
        const std::size_t end = std::min(hosts.find(',', at), hosts.size());
        if (!readHost(hosts.substr(at, end - at), host, port))
            return false;
        if (end == hosts.size())
            break;
        at = end + 1;
    }
    addDecoded(keywords, "host", host);
    addDecoded(keywords, "port", port);
    return true;
}

// A URI's query, "sslmode=require&application_name=lab", whose "ssl=true"
// libpq takes for sslmode=require.
bool readQuery(std::string_view query, Keywords &keywords) {
    for (std::size_t at = 0; at <= query.size();) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string_view pair = query.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0 ||
            pair.find('=', equals + 1) != std::string_view::npos)
            return pair.empty() && end == query.size();
        std::string name = decoded(pair.substr(0, equals));
        std::string value = decoded(pair.substr(equals + 1));
        if (name == "ssl" && value == "true")
            keywords.emplace_back("sslmode", "require");
        else
            keywords.emplace_back(std::move(name), std::move(value));
        at = end + 1;
    }
    return true;
}

// postgresql://[user[:password]@][hosts][/dbname][?query]: the user and
// password end at the first '@' before any '/', as libpq reads them.
bool readUri(std::string_view uri, Keywords &keywords) {
    uri.remove_prefix(uri.find("://") + 3);
    const std::size_t userEnd = uri.find_first_of("@/");
    if (userEnd != std::string_view::npos && uri[userEnd] == '@') {
        const std::string_view user = uri.substr(0, userEnd);
        const std::size_t colon = user.find(':');
        addDecoded(keywords, "user", user.substr(0, colon));
        if (colon != std::string_view::npos)
            addDecoded(keywords, "password", user.substr(colon + 1));
        uri.remove_prefix(userEnd + 1);
    }
    const std::size_t hostsEnd = std::min(uri.find_first_of("/?"), uri.size());
    if (!readHosts(uri.substr(0, hostsEnd), keywords))
        return false;
    uri.remove_prefix(hostsEnd);
    const std::size_t query = std::min(uri.find('?'), uri.size());
    if (!uri.empty() && uri[0] == '/')
        addDecoded(keywords, "dbname", uri.substr(1, query - 1));
    return query == uri.size() || readQuery(uri.substr(query + 1), keywords);
}

} // namespace

bool IsConnectionUri(const std::string &text) {
    return text.rfind("postgresql://", 0) == 0 || text.rfind("postgres://", 0) == 0;
}

bool ReadConnectionString(const std::string &text, Keywords &keywords) {
    keywords.clear();
    return IsConnectionUri(text) ? readUri(text, keywords) : readKeywords(text, keywords);
}

} // namespace kesto::platform::database
