/*
 * Reads a setup script's XML into a SetupScript, recording each problem with its row.
 * ParseSetupScript resets the script, parses the bytes as legacy text and hands the root to a
 * Reader. The Reader walks the known sections once each and fills the script through typed
 * helpers, decoding attribute text with the caller's TextDecoder one attribute at a time. A notice
 * marks an unknown or misspelt name or a repeated section. A refusal marks a value outside the
 * script bounds and drops that value; HasRefusal tells the caller whether any refusal was
 * recorded.
 */
#include "setup/script/script_parser.h"

#include <strings.h>

#include <algorithm>

#include <tinyxml.h>

#include "setup/link_target.h"
#include "setup/script/nearest_name.h"
#include "setup/script/script_bounds.h"
#include "setup/script/script_syntax.h"
#include "ui/text_catalogue.h"

namespace script {
namespace {

// Elements are named as written, "<name>"; attributes as "name=".
std::string DidYouMean(const std::string& name, const std::vector<std::string>& known, bool attribute = false) {
    // Returns an empty text when no known name is close, so callers can append the result
    // unconditionally.
    const std::string nearest = NearestName(name, known);
    if (nearest.empty()) return {};
    return " (did you mean " + (attribute ? nearest + "=" : "<" + nearest + ">") + "?)";
}

// Holds references to the decoder, the script and the problem list for one parse. It owns none of
// them, and ParseSetupScript uses it as a temporary.
class Reader {
public:
    Reader(const TextDecoder& decode, SetupScript& script, std::vector<ScriptProblem>& problems)
        : m_decode(decode), m_script(script), m_problems(problems) {}

    void ReadRoot(const TiXmlElement& root) {
        CheckAttributes(root, *SectionAttributes("zorsetupbuilder"));
        // outputfile is taken unchecked; an absent attribute leaves it empty.
        m_script.outputFile = Text(root, "outputfile");
        // Names of sections already read, so the first of each wins and later copies only get a
        // notice.
        std::vector<std::string> seen;
        for (const TiXmlElement* section = root.FirstChildElement(); section; section = section->NextSiblingElement()) {
            const std::string name = section->Value();
            const auto& known = SectionNames();
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                Notice(*section, "unknown section <" + name + ">" + DidYouMean(name, known));
            } else if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
                Notice(*section, "a second <" + name + "> is ignored");
            } else {
                seen.push_back(name);
                ReadSection(name, *section);
            }
        }
        // Runs after every section because <product> may come after <profile>.
        ResolveProfileFolder();
    }

private:
    // A product that names no folder installs under its own name.
    void ResolveProfileFolder() {
        Profile& profile = m_script.profile;
        const std::optional<std::wstring>& name = m_script.product.name;
        // Applies only when a <profile> was read and left its folder empty, whether absent or
        // refused, and the product name also passes the folder check.
        if (m_script.hasProfile && profile.folder.empty() && name && CheckProductFolder(*name).empty()) {
            profile.folder = *name;
        }
    }

    void ReadSection(const std::string& name, const TiXmlElement& section) {
        CheckAttributes(section, *SectionAttributes(name));
        // Any known name not matched earlier falls to the last branch and is read as the upgrade
        // list. The uninstall list is emplaced, so an empty <onuninstall> still makes it present.
        if (name == "product") ReadProduct(section);
        else if (name == "profile") ReadProfile(section);
        else if (name == "files") ReadFiles(section);
        else if (name == "startmenu") ReadLinks(section, m_script.startMenu);
        else if (name == "desktoplink") ReadLinks(section, m_script.desktop);
        else if (name == "oncomplete") ReadActions(section, kOnComplete, m_script.onComplete);
        else if (name == "onuninstall") ReadActions(section, kOnUninstall, m_script.onUninstall.emplace());
        else ReadActions(section, kOnUpgrade, m_script.onUpgrade);
    }

    void ReadProduct(const TiXmlElement& element) {
        NoChildren(element);
        Product& product = m_script.product;
        product.line = element.Row();
        product.url = Optional(element, "url");
        product.publisher = Optional(element, "publish");
        product.name = Optional(element, "name");
        // url= and publish= are kept as written; only the name is checked, and a refused name is
        // dropped as if absent.
        if (product.name && !Within(element, CheckProductName(*product.name))) product.name.reset();
    }

    void ReadProfile(const TiXmlElement& element) {
        m_script.hasProfile = true;
        Profile& profile = m_script.profile;
        // Starting from a default Profile drops the reference profile ParseSetupScript put in
        // place. A script without <profile> keeps the reference one, and one with <profile> keeps
        // only what it sets.
        profile = Profile();
        profile.version = Checked(element, "version", CheckVersion);
        profile.folder = Checked(element, "folder", CheckProductFolder);
        profile.installedKey = Checked(element, "installedkey", [](const std::wstring& key) {
            return CheckRegistryKey(key, KeyUse::kValue);
        });
        profile.pendingDriver = Checked(element, "pendingdriver", CheckDriverName);
        profile.restart = Flag(element, "restart");
        profile.skin = Text(element, "skin");
        // An unknown language is noticed, and the default language stays.
        if (const char* language = element.Attribute("language")) {
            const std::string value = language;
            if (value == "zh-CN") profile.language = Language::kChinese;
            else if (value == "en") profile.language = Language::kEnglish;
            else if (value == "auto") profile.language = Language::kAuto;
            else Notice(element, "language=\"" + value + "\" must be zh-CN, en or auto");
        }
        for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const std::string name = child->Value();
            if (name == "text") ReadText(*child);
            else if (name == "uninstalloption") ReadUninstallOption(*child);
            else if (name == "uninstalldelete") ReadProfilePath(*child, ProfilePath::Kind::kFile, profile.uninstallDeletions);
            else Notice(*child, "unknown <profile> entry <" + name + ">" +
                                    DidYouMean(name, {"text", "uninstalloption", "uninstalldelete"}));
        }
    }

    void ReadText(const TiXmlElement& element) {
        CheckAttributes(element, *SectionAttributes("text"));
        const char* id = element.Attribute("id");
        // Without an id the element is skipped here with no notice of its own.
        if (!id) return;
        const std::vector<std::string>& ids = ui::KnownTextIds();
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            const std::string nearest = NearestName(id, ids);
            Notice(element, std::string("unknown text id \"") + id + "\"" +
                                (nearest.empty() ? "" : " (did you mean \"" + nearest + "\"?)"));
            return;
        }
        // A repeated id overwrites the earlier text; an element with no text is decoded from an
        // empty byte string.
        m_script.profile.texts[id] = m_decode(element.GetText() ? element.GetText() : "");
    }

    void ReadUninstallOption(const TiXmlElement& element) {
        CheckAttributes(element, *SectionAttributes("uninstalloption"));
        // The option is stored only after its children are read, so this test sees only an earlier
        // complete element.
        if (m_script.profile.uninstallOption) {
            Notice(element, "a second <uninstalloption> is ignored: the form has one check box");
            return;
        }
        UninstallOption option;
        option.text = Text(element, "text");
        option.checked = Flag(element, "checked");
        for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const std::string name = child->Value();
            if (name == "deletefolder") ReadProfilePath(*child, ProfilePath::Kind::kFolder, option.deletions);
            else if (name == "deletefile") ReadProfilePath(*child, ProfilePath::Kind::kFile, option.deletions);
            else Notice(*child, "unknown <uninstalloption> entry <" + name + ">" +
                                    DidYouMean(name, {"deletefolder", "deletefile"}));
        }
        m_script.profile.uninstallOption = option;
    }

    void ReadProfilePath(const TiXmlElement& element, ProfilePath::Kind kind, std::vector<ProfilePath>& paths) {
        // The rules are looked up by the element's own name, so uninstalldelete, deletefolder and
        // deletefile each use theirs.
        CheckAttributes(element, *SectionAttributes(element.Value()));
        NoChildren(element);
        const std::optional<std::wstring> path = Optional(element, "path");
        // A missing path adds nothing; a refused one is recorded and dropped.
        if (path && Within(element, CheckProfilePath(*path))) paths.push_back({kind, *path});
    }

    void ReadFiles(const TiXmlElement& section) {
        for (const TiXmlElement* file = section.FirstChildElement(); file; file = file->NextSiblingElement()) {
            if (std::string(file->Value()) != "file") {
                Notice(*file, std::string("unknown <files> entry <") + file->Value() + ">" +
                                  DidYouMean(file->Value(), {"file"}));
                continue;
            }
            CheckAttributes(*file, *SectionAttributes("file"));
            if (const auto path = Optional(*file, "path")) {
                // files and fileLines grow together, so the same index gives a path and its row;
                // paths are not bounds-checked here.
                m_script.files.push_back(*path);
                m_script.fileLines.push_back(file->Row());
            }
        }
    }

    // Any child counts as a link, as it always did; only "link" is known.
    void ReadLinks(const TiXmlElement& section, std::vector<ScriptLink>& links) {
        for (const TiXmlElement* entry = section.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
            if (std::string(entry->Value()) != "link") {
                Notice(*entry, std::string("unknown link entry <") + entry->Value() + ">" +
                                   DidYouMean(entry->Value(), {"link"}));
            }
            CheckAttributes(*entry, *SectionAttributes("link"));
            const std::optional<std::wstring> name = Optional(*entry, "name");
            // A refused or missing name drops the whole link.
            if (!name || !Within(*entry, CheckLinkName(*name))) continue;
            ScriptLink link{entry->Row(), *name, Optional(*entry, "file")};
            // Only the file part that SplitLinkFile takes from file= is checked; a link without
            // file= is kept.
            if (link.file && !Within(*entry, CheckInstalledFile(SplitLinkFile(*link.file).file))) continue;
            links.push_back(link);
        }
    }

    void ReadActions(const TiXmlElement& section, ActionList list, std::vector<ScriptAction>& actions) {
        for (const TiXmlElement* element = section.FirstChildElement(); element; element = element->NextSiblingElement()) {
            // FindRow compares names ignoring case, so an action written in any case finds its
            // row.
            const ActionRow* row = FindRow(element->Value());
            if (!row) {
                Notice(*element, std::string("unknown action <") + element->Value() + ">" +
                                     DidYouMean(element->Value(), ActionNames()));
            } else if (!(row->lists & list)) {
                Notice(*element, std::string("<") + row->name + "> does nothing inside <" + section.Value() + ">");
            } else if (CheckAttributes(*element, row->attributes)) {
                ScriptAction action;
                action.kind = row->kind;
                action.line = element->Row();
                // Only attributes the row names are copied, so unknown ones noticed above never
                // reach the action.
                for (const AttributeRule& rule : row->attributes) {
                    if (const auto value = Optional(*element, rule.name)) action.attributes[rule.name] = *value;
                }
                // The row's own check sees the finished action; a refusal drops it.
                if (Within(*element, row->check(action))) actions.push_back(action);
            }
        }
    }

    static const ActionRow* FindRow(const char* name) {
        for (const ActionRow& row : ActionTable()) {
            if (strcasecmp(row.name, name) == 0) return &row;
        }
        return nullptr;
    }

    static std::vector<std::string> ActionNames() {
        std::vector<std::string> names;
        for (const ActionRow& row : ActionTable()) names.push_back(row.name);
        return names;
    }

    // False when a required attribute is missing; unknown ones are noticed.
    bool CheckAttributes(const TiXmlElement& element, const std::vector<AttributeRule>& rules) {
        std::vector<std::string> known;
        for (const AttributeRule& rule : rules) known.push_back(rule.name);
        // Unknown attributes only add notices and do not change the result.
        for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
            if (std::find(known.begin(), known.end(), a->Name()) == known.end()) {
                Notice(element, std::string("unknown attribute ") + a->Name() + "= on <" + element.Value() + ">" +
                                    DidYouMean(a->Name(), known, true));
            }
        }
        bool complete = true;
        for (const AttributeRule& rule : rules) {
            if (rule.required && !element.Attribute(rule.name)) {
                Notice(element, std::string("<") + element.Value() + "> needs " + rule.name + "=");
                complete = false;
            }
        }
        return complete;
    }

    void NoChildren(const TiXmlElement& element) {
        if (const TiXmlElement* child = element.FirstChildElement()) {
            Notice(*child, std::string("<") + element.Value() + "> has no entry <" + child->Value() + ">");
        }
    }

    std::optional<std::wstring> Optional(const TiXmlElement& element, const char* name) {
        const char* bytes = element.Attribute(name);
        if (!bytes) return std::nullopt;
        return m_decode(bytes);
    }

    std::wstring Text(const TiXmlElement& element, const char* name) {
        return Optional(element, name).value_or(std::wstring());
    }

    bool Flag(const TiXmlElement& element, const char* name) {
        const char* value = element.Attribute(name);
        // A value other than "0" or "1", say "yes", is noticed and read as false.
        if (value && std::string(value) != "0" && std::string(value) != "1") {
            Notice(element, std::string(name) + "=\"" + value + "\" must be 0 or 1");
        }
        return value && std::string(value) == "1";
    }

    template <typename Check>
    std::wstring Checked(const TiXmlElement& element, const char* name, Check check) {
        const std::optional<std::wstring> value = Optional(element, name);
        // Absent and refused values both give an empty string, so callers cannot tell them apart.
        return value && Within(element, check(*value)) ? *value : std::wstring();
    }

    // False, with the refusal recorded, when |problem| is not empty.
    bool Within(const TiXmlElement& element, const std::string& problem) {
        if (problem.empty()) return true;
        // The third field marks a refusal; HasRefusal looks only at it.
        m_problems.push_back({element.Row(), problem, true});
        return false;
    }

    void Notice(const TiXmlElement& element, const std::string& problem) {
        // Notices are recorded as unrefused, so they never make HasRefusal true.
        m_problems.push_back({element.Row(), problem, false});
    }

    const TextDecoder& m_decode;
    SetupScript& m_script;
    std::vector<ScriptProblem>& m_problems;
};

}  // namespace

bool ParseSetupScript(const std::string& text, const TextDecoder& decode, SetupScript& script,
                      std::vector<ScriptProblem>& problems) {
    // The script is reset before parsing, while |problems| is only appended to, so earlier
    // problems stay in the caller's list.
    script = SetupScript();
    script.profile = ReferenceProfile();
    TiXmlDocument document;
    // The script has no declaration: its bytes are legacy text, decoded per attribute.
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document.Error()) {
        // A parse error stops here with one unrefused problem at the error's row and a false
        // result.
        problems.push_back({document.ErrorRow(), std::string("not well-formed XML (") + document.ErrorDesc() + ")", false});
        return false;
    }
    const TiXmlElement* root = document.FirstChildElement("zorsetupbuilder");
    if (!root) {
        // Without the root, the problem is placed at row 1.
        problems.push_back({1, "no <zorsetupbuilder> root element", false});
        return false;
    }
    Reader(decode, script, problems).ReadRoot(*root);
    // True means the document was read, even with refusals; the caller asks HasRefusal whether to
    // accept the script.
    return true;
}

bool HasRefusal(const std::vector<ScriptProblem>& problems) {
    for (const ScriptProblem& problem : problems) {
        if (problem.refused) return true;
    }
    return false;
}

}  // namespace script
