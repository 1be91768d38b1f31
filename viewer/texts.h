#ifndef VELLUMAR_VIEWER_TEXTS_H
#define VELLUMAR_VIEWER_TEXTS_H

// The readme shown in the text view (every line ends with "\n"; laid out for
// a fixed-pitch font, no line wider than the ruler on its first line) and the
// message of the About box (ten lines, no "\n" after the last). Printable
// ASCII only.
extern const char kReadmeText[];
extern const char kAboutText[];

#endif
