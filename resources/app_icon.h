#ifndef VELLUMAR_RESOURCES_APP_ICON_H
#define VELLUMAR_RESOURCES_APP_ICON_H

#include <wx/iconbndl.h>

// The application icon in its 16 x 16 and 32 x 32 sizes. On Windows it comes
// from the icon resource of that name (vellumar.rc); elsewhere the same two
// pictures are built in and answer to "vellumar", in any case. An unknown
// name gives an empty bundle, which leaves the window's icon as it was.
wxIconBundle LoadAppIcon(const wxString& resourceName);

#endif
