#pragma once
// A screen layer built from a layout file. Headless: it keeps which layout it was built from and
// whether it sits under the header and above the footer.
#include <set>
#include <string>

#include "UI/NetworkLayer.h"

namespace N_UI {

class DataLayer : public NetworkLayer {
public:
    DataLayer() = default;
    ~DataLayer() override = default;

    const std::string& getLayoutFile() const { return m_layoutFile; }
    void setLayoutFile(const std::string& file) { m_layoutFile = file; }
    bool hasHeader() const { return m_header; }
    bool hasFooter() const { return m_footer; }
    void setBars(bool header, bool footer) {
        m_header = header;
        m_footer = footer;
    }

    // The sprite sheets its layout loaded, counted while the screen lives.
    void setLoadedAtlas(const std::set<std::string>& sheets) { m_loadedAtlas = sheets; }
    const std::set<std::string>& getLoadedAtlas() const { return m_loadedAtlas; }

private:
    std::set<std::string> m_loadedAtlas;
    std::string m_layoutFile;
    bool m_header = false;
    bool m_footer = false;
};

}  // namespace N_UI
