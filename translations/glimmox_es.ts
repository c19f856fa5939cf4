<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens one small window shaped as an ellipse of stone, with two text boxes:
whatever is typed, edited or pasted into the upper box appears at once in the
lower box with its characters in reverse order. A click on the lower box selects
all of it. The two buttons on the window&apos;s tab minimise and close it; a press
anywhere on the stone drags it.</source>
        <extracomment>The window&apos;s tab is the small flap on top of its outline that holds the two buttons, not a tab page: a word for a flap or tongue (Lasche, languette, lengüeta).</extracomment>
        <translation>Abre una pequeña ventana con forma de elipse de piedra y dos cuadros de texto:
lo que se escribe, edita o pega en el cuadro superior aparece al instante en el
inferior, con sus caracteres en orden inverso. Un clic en el cuadro inferior
selecciona todo su texto. Los dos botones de la lengüeta de la ventana la
minimizan y la cierran; se puede arrastrar pulsando en cualquier parte de la
piedra.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, or help or the version was shown
  1  the window could not be opened (no display)
  2  the command line was not understood
</source>
        <translation>
Estado de salida:
  0  se cerró la ventana, o se mostró la ayuda o la versión
  1  no se pudo abrir la ventana (no hay pantalla)
  2  no se entendió la línea de órdenes
</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Muestra la versión del programa y sale.</translation>
    </message>
    <message>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <translation>%1: %2; pruebe «%1 --help»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado después de «%1»</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
        <extracomment>The name of the upper box, where the text to be reversed is typed. A screen reader speaks it together with the box&apos;s role (&quot;text&quot;, &quot;edit&quot;): it names what the box holds.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Reversed text</source>
        <comment>OutputBoxName</comment>
        <translation>Texto invertido</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>MinName</comment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseName</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Too long to mirror (limit %1)</source>
        <comment>TooLongToMirror</comment>
        <extracomment>Shown on one line low in the window, and spoken by a screen reader, while the text is too long to be reversed. %1 is the limit, 32767, written in the user&apos;s number format. Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14 Japanese characters and the number), or it is drawn smaller.</extracomment>
        <translation>Demasiado largo (máx. %1)</translation>
    </message>
    <message>
        <source>The window could not be created.</source>
        <comment>WindowNotCreated</comment>
        <extracomment>Windows only: the message box when the window cannot be made at start.</extracomment>
        <translation>No se pudo crear la ventana.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1: no display to open the window on (is DISPLAY set?)</source>
        <translation>%1: no hay ninguna pantalla donde abrir la ventana (¿está definida DISPLAY?)</translation>
    </message>
    <message>
        <source>%1: cannot open the display %2</source>
        <translation>%1: no se puede abrir la pantalla %2</translation>
    </message>
</context>
</TS>
