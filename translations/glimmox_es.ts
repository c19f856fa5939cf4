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
        <translation>Abre una pequeña ventana con forma de elipse de piedra y dos cuadros de texto:
lo que se escribe, edita o pega en el cuadro superior aparece al instante en el
inferior, con sus caracteres en orden inverso. Un clic en el cuadro inferior lo
selecciona entero. Los dos botones de la pestaña de la ventana la minimizan y la
cierran; al pulsar en cualquier parte de la piedra, se arrastra.</translation>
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
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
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
        <translation>Demasiado largo para invertir (límite %1)</translation>
    </message>
</context>
</TS>
