#ifndef GLIMMOX_WIN32_RESOURCES_H
#define GLIMMOX_WIN32_RESOURCES_H

/* Resource numbers, shared by glimmox.rc and the code that loads them. */
#define IDI_GLIMMOX 1
#define IDB_SKIN 101
#define IDB_CLOSE_NORMAL 102
#define IDB_CLOSE_PRESSED 103
#define IDB_MIN_NORMAL 104
#define IDB_MIN_PRESSED 105

#endif
