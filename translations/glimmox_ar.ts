<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens one small window shaped as an ellipse of stone, with two text boxes:
whatever is typed, edited or pasted into the upper box appears at once in the
lower box with its characters in reverse order. A click on the lower box selects
all of it. The two buttons on the window&apos;s tab minimise and close it; a press
anywhere on the stone drags it.</source>
        <extracomment>The window&apos;s tab is the small flap on top of its outline that holds the two buttons, not a tab page: a word for a flap or tongue (Lasche, languette, lengüeta).</extracomment>
        <translation>يفتح نافذة صغيرة بيضاوية الشكل من الحجر، فيها مربعا نص:
كل ما تكتبه في المربع العلوي أو تحرّره فيه أو تلصقه يظهر فورًا في المربع
السفلي بترتيب معكوس لأحرفه. النقر على المربع السفلي يحدد كل ما فيه.
الزران على لسان النافذة يصغّرانها ويغلقانها، والضغط في أي مكان على الحجر
يسحبها.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, or help or the version was shown
  1  the window could not be opened (no display)
  2  the command line was not understood
</source>
        <translation>
حالة الخروج:
  0  تم إغلاق النافذة، أو تم عرض المساعدة أو الإصدار
  1  تعذّر فتح النافذة (لا توجد شاشة)
  2  تعذّر فهم سطر الأوامر
</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>يعرض إصدار البرنامج ثم يخرج.</translation>
    </message>
    <message>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <translation>%1: %2؛ جرّب &apos;%1 --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>قيمة غير متوقعة بعد &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
        <extracomment>The name of the upper box, where the text to be reversed is typed. A screen reader speaks it together with the box&apos;s role (&quot;text&quot;, &quot;edit&quot;): it names what the box holds.</extracomment>
        <translation>النص</translation>
    </message>
    <message>
        <source>Reversed text</source>
        <comment>OutputBoxName</comment>
        <translation>النص المعكوس</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>MinName</comment>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseName</comment>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Too long to mirror (limit %1)</source>
        <comment>TooLongToMirror</comment>
        <extracomment>Shown on one line low in the window, and spoken by a screen reader, while the text is too long to be reversed. %1 is the limit, 32767, written in the user&apos;s number format. Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14 Japanese characters and the number), or it is drawn smaller.</extracomment>
        <translation>أطول من أن يُعكَس (الحد %1)</translation>
    </message>
    <message>
        <source>The window could not be created.</source>
        <comment>WindowNotCreated</comment>
        <extracomment>Windows only: the message box when the window cannot be made at start.</extracomment>
        <translation>تعذّر إنشاء النافذة.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1: no display to open the window on (is DISPLAY set?)</source>
        <translation>%1: لا توجد شاشة تُفتح عليها النافذة (هل المتغير DISPLAY مضبوط؟)</translation>
    </message>
    <message>
        <source>%1: cannot open the display %2</source>
        <translation>%1: تعذّر فتح الشاشة %2</translation>
    </message>
</context>
</TS>
