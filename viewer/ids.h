// Window and menu ids of the main window.
#pragma once

enum
{
    ID_TEXT = 6000,
    ID_QUIT = 6005,
    ID_README = 6006,
    ID_ABOUT = 6007,
    ID_BOOK = 6008,
    ID_CHAPTER = 6009,
    ID_GO = 6010
};
