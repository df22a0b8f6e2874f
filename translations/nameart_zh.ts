<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AutoDemo</name>
    <message>
        <source>time limit of %1 s reached</source>
        <translation>已到 %1 秒的时限</translation>
    </message>
    <message>
        <source>the blog page has no publish button</source>
        <translation>日志页面上没有发布按钮</translation>
    </message>
    <message>
        <source>no page was generated</source>
        <translation>没有生成页面</translation>
    </message>
    <message>
        <source>cannot save the screenshot %1</source>
        <translation>无法保存截图 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>base address of the site (default: the profile&apos;s own)</source>
        <translation>网站的地址（默认：站点配置自带的地址）</translation>
    </message>
    <message>
        <source>the site: a profile&apos;s id (see --list-profiles; default renren) or a profile file</source>
        <translation>网站：站点配置的 id（见 --list-profiles；默认 renren）或一个站点配置文件</translation>
    </message>
    <message>
        <source>account e-mail to fill in</source>
        <translation>要填入的账号（电子邮箱）</translation>
    </message>
    <message>
        <source>account password to fill in; other local users can read it in the process list (ps): --password-file or --password-stdin keep it to you</source>
        <translation>要填入的密码；本机其他用户能在进程列表（ps）里看到它：用 --password-file 或 --password-stdin 只有你自己看得到</translation>
    </message>
    <message>
        <source>read the password from the first line of FILE, which only you may read (chmod 600)</source>
        <translation>从文件 FILE 的第一行读取密码，该文件只能由你本人读取（chmod 600）</translation>
    </message>
    <message>
        <source>read the password from one line of standard input</source>
        <translation>从标准输入读取一行作为密码</translation>
    </message>
    <message>
        <source>keep the password in the desktop&apos;s secret store once the site accepts it; --auto without a password uses the stored one</source>
        <translation>网站接受登录后把密码保存到桌面的密钥库（即“记住密码”）；不给密码的 --auto 使用已保存的密码</translation>
    </message>
    <message>
        <source>remove the stored password of the site and --email from the secret store and exit</source>
        <translation>从密钥库中删除该网站和 --email 账号已保存的密码，然后退出</translation>
    </message>
    <message>
        <source>art (name art, the default) or table (friend table)</source>
        <translation>art（生成名字，默认）或 table（生成好友列表）</translation>
    </message>
    <message>
        <source>where a blog&apos;s friends come from: members, commenters or all (default: the profile&apos;s; a site with one source ignores it)</source>
        <translation>博客的好友来源：members（成员）、commenters（评论者）或 all（全部）（默认：站点配置的设置；只有一种来源的网站忽略此项）</translation>
    </message>
    <message>
        <source>the name to draw</source>
        <translation>要画的名字</translation>
    </message>
    <message>
        <source>cell and avatar width, written as given (default: the window&apos;s)</source>
        <translation>单元格和头像的宽度，按原样写入（默认：窗口中的值）</translation>
    </message>
    <message>
        <source>cell and avatar height, written as given (default: the window&apos;s)</source>
        <translation>单元格和头像的高度，按原样写入（默认：窗口中的值）</translation>
    </message>
    <message>
        <source>blank rows after each character, the number N begins with (default: the window&apos;s)</source>
        <translation>每个字后面的空行数（“间隔”），取 N 开头的数字（默认：窗口中的值）</translation>
    </message>
    <message>
        <source>avatars to a table row, the number N begins with; 0 never ends a row (default: the window&apos;s)</source>
        <translation>好友列表每行的头像个数（“每行个数”），取 N 开头的数字；0 表示从不换行（默认：窗口中的值）</translation>
    </message>
    <message>
        <source>art mode: friends follow each other on the drawn dots only, so none repeats before every friend has appeared (default: the window&apos;s choice)</source>
        <translation>生成名字时：好友只依次排在点亮的点上，所有好友都出现之前没有人重复（即“好友不重复”；默认：窗口中的选择）</translation>
    </message>
    <message>
        <source>dots a side of each drawn character (default 16, the dot-matrix font; 24 and 32 come from an outline font and hold more friends)</source>
        <translation>每个字每边的点数（“点阵”；默认 16，用点阵字库；24 和 32 取自轮廓字体，能容纳更多好友）</translation>
    </message>
    <message>
        <source>the outline font for 24 and 32 dots (default: the machine&apos;s fonts for the name, through fontconfig)</source>
        <translation>24 和 32 点阵所用的轮廓字体（默认：通过 fontconfig 找到的本机能显示该名字的字体）</translation>
    </message>
    <message>
        <source>run one task unattended, save two screenshots and exit</source>
        <translation>无人值守地运行一次任务，保存两张截图后退出</translation>
    </message>
    <message>
        <source>time limit: of the whole task of --auto (default 120), of the avatars of --render (default 30); at most 2147483 (24 days)</source>
        <translation>时限（秒）：--auto 整个任务的时限（默认 120），--render 获取头像的时限（默认 30）；最多 2147483（24 天）</translation>
    </message>
    <message>
        <source>how long a task waits for a page before asking whether to go on waiting (default 60; at most 2147483)</source>
        <translation>任务等待一个页面多久之后询问是否继续等待（默认 60；最多 2147483）</translation>
    </message>
    <message>
        <source>folder for the screenshots of --auto (default: ../screenshots from the program&apos;s folder, or ~/Pictures/nameart when that folder takes no files)</source>
        <translation>保存 --auto 截图的文件夹（默认：程序所在文件夹的 ../screenshots，该文件夹不能写入时为 ~/Pictures/nameart）</translation>
    </message>
    <message>
        <source>with --auto or --render: save the picture of the page there (PNG)</source>
        <translation>与 --auto 或 --render 一起使用：把页面的图片保存到该文件（PNG）</translation>
    </message>
    <message>
        <source>make the picture of a page file written by nameart-gen or the window into --png FILE, with no task and no window, and exit</source>
        <translation>把 nameart-gen 或窗口写出的页面文件画成图片，保存到 --png FILE，不运行任务也不打开窗口，然后退出</translation>
    </message>
    <message>
        <source>list the site profiles found, and those left out and why, and exit</source>
        <translation>列出找到的站点配置，以及未载入的配置和原因，然后退出</translation>
    </message>
    <message>
        <source>print each page of the task (asked for, arrived, status, size) and each step&apos;s beginning and end, with their times, on standard error</source>
        <translation>在标准错误上输出任务的每个页面（请求、到达、状态、大小）和每个步骤的开始与结束，并附上时间</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>显示本说明并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>%1 %2 is longer than a timer can hold: at most %3 seconds (24 days)</source>
        <translation>%1 %2 超出了计时器能容纳的时长：最多 %3 秒（24 天）</translation>
    </message>
    <message>
        <source>--password, --password-file and --password-stdin exclude each other</source>
        <translation>--password、--password-file 和 --password-stdin 只能用其中一个</translation>
    </message>
    <message>
        <source>--password-file needs a file name</source>
        <translation>--password-file 需要一个文件名</translation>
    </message>
    <message>
        <source>--forget-password goes with --email and the site only</source>
        <translation>--forget-password 只能与 --email 和网站一起使用</translation>
    </message>
    <message>
        <source>--forget-password needs --email</source>
        <translation>--forget-password 需要 --email</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>--profile needs a name or a file</source>
        <translation>--profile 需要一个名称或文件</translation>
    </message>
    <message>
        <source>--render needs --png FILE</source>
        <translation>--render 需要 --png FILE</translation>
    </message>
    <message>
        <source>--png goes with --auto or --render</source>
        <translation>--png 只能与 --auto 或 --render 一起使用</translation>
    </message>
    <message>
        <source>--png and --render need a file name</source>
        <translation>--png 和 --render 需要文件名</translation>
    </message>
    <message>
        <source>Draws a name with your friends&apos; avatars and puts it into a blog entry.</source>
        <translation>用好友的头像拼出你的名字，并把它放进一篇新日志。</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>start nameart in a desktop session, or run nameart --auto, which needs no display</source>
        <translation>请在桌面会话中启动 nameart，或者运行不需要显示器的 nameart --auto</translation>
    </message>
    <message>
        <source>unset DISPLAY and WAYLAND_DISPLAY to run it off screen</source>
        <translation>取消设置 DISPLAY 和 WAYLAND_DISPLAY 即可在屏幕外运行</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 needs an X display, and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM=%1 需要 X 显示器，但没有设置 DISPLAY</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <translation>没有可以显示窗口的显示器（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）：%1</translation>
    </message>
    <message>
        <source>the display could not be opened (Qt platform &quot;%1&quot;): %2</source>
        <translation>无法打开显示器（Qt 平台“%1”）：%2</translation>
    </message>
</context>
<context>
    <name>EngineEnvironment</name>
    <message>
        <source>nameart: running as root: the browser engine&apos;s sandbox is off (run nameart as a normal user to keep it)</source>
        <translation>nameart：正以 root 身份运行：浏览器引擎的沙箱已关闭（以普通用户运行 nameart 可保留沙箱）</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>bad value for %1: %2</source>
        <translation>%1 的值无效：%2</translation>
    </message>
    <message>
        <source>usage: %1 %2</source>
        <translation>用法：%1 %2</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>cannot read the password file %1: %2</source>
        <translation>无法读取密码文件 %1：%2</translation>
    </message>
    <message>
        <source>the password file %1 is not a regular file</source>
        <translation>密码文件 %1 不是普通文件</translation>
    </message>
    <message>
        <source>permissions %1 for the password file %2 are too open: others can read it (chmod 600 %2)</source>
        <translation>密码文件 %2 的权限 %1 过于宽松：其他人也能读取（chmod 600 %2）</translation>
    </message>
    <message>
        <source>the password file %1 has no password on its first line</source>
        <translation>密码文件 %1 的第一行没有密码</translation>
    </message>
    <message>
        <source>--password-stdin: standard input is closed</source>
        <translation>--password-stdin：标准输入已关闭</translation>
    </message>
    <message>
        <source>--password-stdin: cannot read standard input: %1</source>
        <translation>--password-stdin：无法读取标准输入：%1</translation>
    </message>
    <message>
        <source>--password-stdin: no password on standard input</source>
        <translation>--password-stdin：标准输入中没有密码</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>SiteProfileCatalog</name>
    <message>
        <source>no site profile &quot;%1&quot; (nameart --list-profiles lists them)</source>
        <translation>没有站点配置“%1”（nameart --list-profiles 列出全部配置）</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>site profile left out: %1</source>
        <translation>站点配置未载入：%1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>no password is stored any more for %1</source>
        <translation>%1 的密码已不再保存</translation>
    </message>
    <message>
        <source>no password given (--password-file, --password-stdin) and none stored for %1</source>
        <translation>没有给出密码（--password-file、--password-stdin），%1 也没有保存的密码</translation>
    </message>
</context>
<context>
    <name>nameart-gen</name>
    <message>
        <source>art: the name drawn with friends&apos; avatars (default);
table: all friends&apos; avatars, --per-row to a row</source>
        <translation>art：用好友头像画出名字（默认）；
table：全部好友的头像，每行 --per-row 个</translation>
    </message>
    <message>
        <source>the characters drawn in art mode (default 鹭岚)</source>
        <translation>生成名字时画的字（默认 鹭岚）</translation>
    </message>
    <message>
        <source>cell and avatar width, written as given (default 30)</source>
        <translation>单元格和头像的宽度，按原样写入（默认 30）</translation>
    </message>
    <message>
        <source>cell and avatar height, written as given (default 30)</source>
        <translation>单元格和头像的高度，按原样写入（默认 30）</translation>
    </message>
    <message>
        <source>blank rows after each character, the number N begins with (default 4)</source>
        <translation>每个字后面的空行数，取 N 开头的数字（默认 4）</translation>
    </message>
    <message>
        <source>art mode: friends follow each other on the drawn dots only, so none
repeats before every friend has appeared (default: every cell, drawn
or clear, moves on to the next friend)</source>
        <translation>生成名字时：好友只依次排在点亮的点上，所有好友都出现
之前没有人重复（默认：每个单元格，无论点亮与否，都换下一位好友）</translation>
    </message>
    <message>
        <source>avatars to a table row, the number N begins with; 0 never ends a row
(default 10)</source>
        <translation>好友列表每行的头像个数，取 N 开头的数字；0 表示从不换行
（默认 10）</translation>
    </message>
    <message>
        <source>the site the page is made for, as nameart makes it there: its
profile links and its page markup (the original tables, or tables
fitted to a blog theme and a phone&apos;s width). NAME is a profile of
nameart --list-profiles; a value holding a / or ending in .json is a
profile file. Without it: the built-in site&apos;s links and markup</source>
        <translation>页面所针对的网站，与 nameart 在该网站生成的一样：它的主页链接和
页面标记（原来的表格，或适应博客主题和手机宽度的表格）。NAME 是
nameart --list-profiles 列出的一个站点配置；含有 / 或以 .json 结尾的值
是站点配置文件。不给出时：使用内置网站的链接和标记</translation>
    </message>
    <message>
        <source>the site&apos;s address: the profile links point to its host[:port]
(default the profile&apos;s, else http://%1)</source>
        <translation>网站的地址：主页链接指向它的主机[:端口]
（默认为站点配置的地址，否则为 http://%1）</translation>
    </message>
    <message>
        <source>the HZK16 font for art mode (default: HZK16 beside the program,
else in the installed share/nameart)</source>
        <translation>生成名字所用的 HZK16 字库（默认：程序旁边的 HZK16，
否则为安装目录 share/nameart 中的）</translation>
    </message>
    <message>
        <source>the font that draws the characters HZK16 cannot (traditional
characters, hangul, Thai, accented letters ...): 32 bytes for every
code point U+0000..U+FFFF (default: UNIFONT16 found as HZK16 is);
without it those characters are blank</source>
        <translation>画出 HZK16 没有的字符（繁体字、韩文、泰文、带重音的字母……）的
字库：U+0000..U+FFFF 每个码位 32 字节（默认：按 HZK16 的方式找到的
UNIFONT16）；没有它时这些字符为空白</translation>
    </message>
    <message>
        <source>dots a side of each drawn character (default 16: the HZK16 and
fallback fonts); 24 and 32 are drawn from an outline font, which
holds more friends and keeps dense characters&apos; strokes. Blank
rows grow with the size (the count given is for 16)</source>
        <translation>每个字每边的点数（默认 16：HZK16 和后备字库）；24 和 32 由轮廓
字体画出，能容纳更多好友，笔画密的字也不失笔画。空行数随点阵
增大（给出的行数按 16 计）</translation>
    </message>
    <message>
        <source>an outline font (TrueType, OpenType, the first face of a
collection) for 24 and 32 (default: the machine&apos;s fonts for the
name&apos;s characters, found through fontconfig)</source>
        <translation>24 和 32 点阵所用的轮廓字体（TrueType、OpenType、字体集的
第一个字体）（默认：通过 fontconfig 找到的本机能显示名字中
各字的字体）</translation>
    </message>
    <message>
        <source>where the page goes (default standard output); written whole or
not at all</source>
        <translation>页面写到哪里（默认为标准输出）；要么完整写入，要么
完全不写</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>本说明</translation>
    </message>
    <message>
        <source>the program&apos;s name and version</source>
        <translation>程序的名称和版本</translation>
    </message>
    <message>
        <source>more than one PAYLOAD: %1</source>
        <translation>PAYLOAD 多于一个：%1</translation>
    </message>
    <message>
        <source>Writes the page the name-art tool puts into temp.html, from a friend-list payload (the
inner HTML of the friend-list page&apos;s last element, UTF-8) read from PAYLOAD or, without
it or when it is -, from standard input. The page is GBK with CR LF line ends.</source>
        <translation>写出拼名字工具放进 temp.html 的页面。好友列表数据（好友列表页面最后一个元素的
inner HTML，UTF-8）从 PAYLOAD 读取，没有 PAYLOAD 或它为 - 时从标准输入读取。
页面为 GBK 编码，行尾为 CR LF。</translation>
    </message>
    <message>
        <source>Standard error names the characters no outline font draws at 24 and 32 (they are blank)
and, with --every-friend,
how many friends the art shows out of how many were read when some are left out, with the
glyph size that would hold them all.

Exit status: 0 page written; 1 a file could not be read or written, the font is missing,
or the payload is under 20 characters (nothing is written then); 2 bad arguments, or a
--profile that names no profile or whose file cannot be read.</source>
        <translation>标准错误上会列出 24 和 32 点阵时没有轮廓字体能画出的字（它们为空白）；
使用 --every-friend 而有好友被略去时，还会说明读到的好友中有多少位出现在
图中，以及能容纳全部好友的点阵。

退出状态：0 页面已写出；1 文件无法读取或写入、字库缺失，或好友列表数据
不足 20 个字符（此时什么也不写）；2 参数有误，或 --profile 没有指明站点配置
或其文件无法读取。</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>no font draws %1: drawn blank</source>
        <translation>没有字体能画出 %1：画为空白</translation>
    </message>
    <message>
        <source>the art shows %1 of %2 friends; --glyph-size %3 holds them all</source>
        <translation>图中显示了 %2 位好友中的 %1 位；--glyph-size %3 能容纳全部好友</translation>
    </message>
    <message>
        <source>the art shows %1 of %2 friends; no glyph size holds them all</source>
        <translation>图中显示了 %2 位好友中的 %1 位；没有哪种点阵能容纳全部好友</translation>
    </message>
    <message>
        <source>cannot read the payload %1</source>
        <translation>无法读取好友列表数据 %1</translation>
    </message>
    <message>
        <source>cannot read the payload from standard input</source>
        <translation>无法从标准输入读取好友列表数据</translation>
    </message>
    <message>
        <source> (looked for in %1)</source>
        <translation>（查找过：%1）</translation>
    </message>
</context>
</TS>
