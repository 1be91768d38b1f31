/*
 * Builds the application's icon bundle. On Windows it loads ICO resources of that name at 16 and
 * 32 pixels and skips sizes that fail. Elsewhere it uses two built-in XPM pictures when the name
 * matches "vellumar", ignoring case.
 */
#include "app_icon.h"

#include <wx/icon.h>

#ifndef __WXMSW__
#include "vellumar16.xpm"
#include "vellumar32.xpm"
#endif

wxIconBundle LoadAppIcon(const wxString& resourceName)
{
    wxIconBundle bundle;
#ifdef __WXMSW__
    for (int size : {16, 32}) {
        const wxIcon icon(resourceName, wxBITMAP_TYPE_ICO_RESOURCE, size, size);
        if (icon.IsOk())
            bundle.AddIcon(icon);
    }
#else
    // No icon resources here: the pictures vellumar.ico is made from.
    if (resourceName.CmpNoCase("vellumar") == 0) {
        bundle.AddIcon(wxIcon(vellumar16_xpm));
        bundle.AddIcon(wxIcon(vellumar32_xpm));
    }
#endif
    return bundle;
}
