<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AvatarFailures</name>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 格式无法解码</source>
        <translation>format %1 cannot be decoded</translation>
    </message>
    <message>
        <source>（请安装 %1）</source>
        <translation> (install %1)</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>找不到主机 %1</source>
        <translation>host %1 not found</translation>
    </message>
    <message>
        <source>不是 http 地址</source>
        <translation>not an http address</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>network error (%1)</translation>
    </message>
    <message>
        <source>大于 %1</source>
        <translation>larger than %1</translation>
    </message>
</context>
<context>
    <name>BlockEditor</name>
    <message>
        <source>区块编辑器在 %1 秒内没有准备好</source>
        <translation>the block editor was not ready within %1 seconds</translation>
    </message>
    <message>
        <source>无法写入区块编辑器</source>
        <translation>cannot write into the block editor</translation>
    </message>
    <message>
        <source>标题没有写入区块编辑器</source>
        <translation>the title was not written into the block editor</translation>
    </message>
    <message>
        <source>无法读回区块编辑器的内容</source>
        <translation>cannot read back the block editor&apos;s content</translation>
    </message>
    <message>
        <source>区块编辑器中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）</source>
        <translation>the content of the block editor differs from the generated page (%1 characters expected, %2 found)</translation>
    </message>
</context>
<context>
    <name>BlogEntryFiller</name>
    <message>
        <source>找不到生成的页面文件 %1，日志没有填写。</source>
        <translation>The generated page file %1 was not found; the entry was not filled in.</translation>
    </message>
    <message>
        <source>日志没有填好：%1。<byte value="xd"/>
</source>
        <translation>The entry was not filled in: %1.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>朋友们，你们咋都在我名字里...赞</source>
        <translation>Friends, how did you all end up in my name... great</translation>
    </message>
</context>
<context>
    <name>ClassicEditor</name>
    <message>
        <source>经典编辑器在 %1 秒内没有准备好</source>
        <translation>the classic editor was not ready within %1 seconds</translation>
    </message>
    <message>
        <source>经典编辑器无法切换到文本视图</source>
        <translation>the classic editor could not switch to its Text view</translation>
    </message>
</context>
<context>
    <name>FormFieldsEditor</name>
    <message>
        <source>页面上没有标题栏（%1）</source>
        <translation>the page has no title field (%1)</translation>
    </message>
    <message>
        <source>页面上没有编辑框（%1）</source>
        <translation>the page has no editor field (%1)</translation>
    </message>
    <message>
        <source>无法读回编辑框的内容</source>
        <translation>cannot read back the editor field&apos;s content</translation>
    </message>
    <message>
        <source>编辑框中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）</source>
        <translation>the content of the editor field differs from the generated page (%1 characters expected, %2 found)</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>好友头像拼名字 nameart — 岫园 (内置主页) — 联系: xiuyuan@nameart.cn</source>
        <translation>Your name in your friends&apos; avatars nameart — Xiuyuan (built-in home page) — contact: xiuyuan@nameart.cn</translation>
    </message>
    <message>
        <source>校内登陆用户</source>
        <translation>Site login</translation>
    </message>
    <message>
        <source>用户名:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>密  码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>生成设置</source>
        <translation>Page settings</translation>
    </message>
    <message>
        <source>生成好友列表</source>
        <translation>Friend table</translation>
    </message>
    <message>
        <source>每行个数:</source>
        <translation>Per row:</translation>
    </message>
    <message>
        <source>生成名字</source>
        <translation>Name art</translation>
    </message>
    <message>
        <source>这里写上你的名字吧</source>
        <translation>Write your name here</translation>
    </message>
    <message>
        <source>好友不重复</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>头像只排在笔画上：每个好友都出现过后才会重复</source>
        <translation>Avatars only on the strokes: no friend repeats before every friend has appeared</translation>
    </message>
    <message>
        <source>头像大小:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>单元格高度</source>
        <translation>Cell height</translation>
    </message>
    <message>
        <source>单元格宽度</source>
        <translation>Cell width</translation>
    </message>
    <message>
        <source>间隔:</source>
        <translation>Gap:</translation>
    </message>
    <message>
        <source>每个字的空行数</source>
        <translation>Blank rows after each character</translation>
    </message>
    <message>
        <source>作者信息:</source>
        <translation>About the author:</translation>
    </message>
    <message>
        <source>作者: 岫园  联系: xiuyuan@nameart.cn</source>
        <translation>By Xiuyuan — xiuyuan@nameart.cn</translation>
    </message>
    <message>
        <source>岫园 (内置主页: 使用说明)</source>
        <translation>Xiuyuan (home page: how to use)</translation>
    </message>
    <message>
        <source>点这里进入软件更新页面</source>
        <translation>Click here for the update page</translation>
    </message>
    <message>
        <source>站点:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>任务所在的网站</source>
        <translation>The site the task runs on</translation>
    </message>
    <message>
        <source>网站地址，例如 http://127.0.0.1:8080</source>
        <translation>The site&apos;s address, e.g. http://127.0.0.1:8080</translation>
    </message>
    <message>
        <source>开始任务</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>终止任务</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>头像高度</source>
        <translation>Avatar height</translation>
    </message>
    <message>
        <source>头像宽度</source>
        <translation>Avatar width</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>网站地址</source>
        <translation>Site address</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>每个字的点数：点越多，字越精细，容得下的好友越多</source>
        <translation>Dots a side of each character: more dots draw it finer and hold more friends</translation>
    </message>
    <message>
        <source>点阵:</source>
        <translation>Dots:</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>好友来源:</source>
        <translation>Friends from:</translation>
    </message>
    <message>
        <source>好友从哪里来：网站的成员、发表评论的人，或者两者都要</source>
        <translation>Where the friends come from: the site&apos;s members, the people who comment on it, or both</translation>
    </message>
    <message>
        <source>成员</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>评论者</source>
        <translation>Commenters</translation>
    </message>
    <message>
        <source>成员和评论者</source>
        <translation>Members and commenters</translation>
    </message>
</context>
<context>
    <name>FriendsShown</name>
    <message>
        <source>字形大小选 %1×%1 可以容下全部好友</source>
        <translation>a glyph size of %1×%1 holds them all</translation>
    </message>
    <message>
        <source>没有哪种字形大小容得下全部好友，可以多写几个字</source>
        <translation>no glyph size holds them all; a longer name would</translation>
    </message>
    <message>
        <source>页面里有 %1 位好友（共读取 %2 位）</source>
        <translation>The page shows %1 of the %2 friends read</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>；没有字体能画出：%1</source>
        <translation>; no font draws: %1</translation>
    </message>
    <message>
        <source>“好友不重复”：名字里只画得下 %1 位好友，共读取 %2 位；%3。</source>
        <translation>“Unique”: the name holds only %1 of the %2 friends read; %3.</translation>
    </message>
</context>
<context>
    <name>LoadFailure</name>
    <message>
        <source>连接超时</source>
        <translation>connection timed out</translation>
    </message>
    <message>
        <source>网络发生了变化</source>
        <translation>the network changed</translation>
    </message>
    <message>
        <source>连接被关闭</source>
        <translation>connection closed</translation>
    </message>
    <message>
        <source>连接被重置</source>
        <translation>connection reset</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>无法建立连接</source>
        <translation>cannot connect</translation>
    </message>
    <message>
        <source>无法解析域名</source>
        <translation>cannot resolve the host name</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>the network is disconnected</translation>
    </message>
    <message>
        <source>地址不可达</source>
        <translation>address unreachable</translation>
    </message>
    <message>
        <source>服务器未作应答就关闭了连接</source>
        <translation>the server closed the connection without answering</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1</source>
        <translation>the server answered HTTP %1</translation>
    </message>
    <message>
        <source>网站的证书有误（%1）</source>
        <translation>the site&apos;s certificate is wrong (%1)</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>network error (%1)</translation>
    </message>
    <message>
        <source>加载失败（%1）</source>
        <translation>loading failed (%1)</translation>
    </message>
</context>
<context>
    <name>PageGenerators</name>
    <message>
        <source>无法生成名字：字库文件 HZK16 缺失、无法读取或为空（%1）</source>
        <translation>Cannot draw the name: the font file HZK16 is missing, unreadable or empty (%1)</translation>
    </message>
    <message>
        <source>无法写入页面文件 %1：%2</source>
        <translation>Cannot write the page file %1: %2</translation>
    </message>
    <message>
        <source>好友列表</source>
        <translation>friend table</translation>
    </message>
    <message>
        <source>无法生成名字：没有能画出 %1×%1 字形的字体（%2）</source>
        <translation>Cannot draw the name: no font draws %1×%1 glyphs (%2)</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>友情提示:鼠标移动到头像上可以出现他的名字,点击头像可以去他的主页</source>
        <translation>Tip: point at an avatar to see the friend&apos;s name, click it to visit their page</translation>
    </message>
    <message>
        <source>姓名: </source>
        <translation>Name: </translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>密钥环出错：%1</source>
        <translation>The keyring failed: %1</translation>
    </message>
    <message>
        <source>桌面没有密钥环服务（Secret Service 或 KWallet）</source>
        <translation>The desktop has no keyring service (Secret Service or KWallet)</translation>
    </message>
    <message>
        <source>密钥环没有解锁</source>
        <translation>The keyring was not unlocked</translation>
    </message>
    <message>
        <source>密钥环在 %1 秒内没有回应</source>
        <translation>The keyring did not answer within %1 s</translation>
    </message>
</context>
<context>
    <name>PictureMaker</name>
    <message>
        <source>页面太大，无法生成图片 (picture larger than %1 × %1 pixels or %2 pixels in all)</source>
        <translation>The page is too large for a picture (larger than %1 × %1 pixels or %2 pixels in all)</translation>
    </message>
    <message>
        <source>头像一个也未能载入：%1 (none of the %2 avatars could be had: %3)</source>
        <translation>None of the %2 avatars could be had: %1</translation>
    </message>
    <message>
        <source>页面上没有可画的内容 (the page has nothing to draw)</source>
        <translation>The page has nothing to draw</translation>
    </message>
    <message>
        <source>无法保存图片 %1：%2</source>
        <translation>Cannot save the picture %1: %2</translation>
    </message>
    <message>
        <source>图片已保存：%1（%2×%3，%4 字节）</source>
        <translation>Picture saved: %1 (%2×%3, %4 bytes)</translation>
    </message>
    <message>
        <source>；%1/%2 个头像未能载入，以灰色格子代替：%3</source>
        <translation>; %1/%2 avatars could not be had and are grey cells: %3</translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>保存为图片</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>正在载入头像…</source>
        <translation>Loading avatars…</translation>
    </message>
    <message>
        <source>头像 %1/%2…</source>
        <translation>Avatar %1/%2…</translation>
    </message>
    <message>
        <source>保存为图片…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>头像图片格式无法解码 (%1)</source>
        <translation>Avatar picture formats that cannot be decoded (%1)</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Are you sure you want to leave this page? Changes that you made may not be saved.</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RememberedPassword</name>
    <message>
        <source>没有可用的密钥环：%1</source>
        <translation>No keyring to keep the password in: %1</translation>
    </message>
    <message>
        <source>登录成功后把密码保存在桌面的密钥环里，下次自动填入</source>
        <translation>Keeps the password in the desktop&apos;s keyring once the login succeeds, and fills it in next time</translation>
    </message>
    <message>
        <source>此程序没有连接密钥环</source>
        <translation>This program is not connected to a keyring</translation>
    </message>
    <message>
        <source>正在连接密钥环…</source>
        <translation>Connecting to the keyring…</translation>
    </message>
    <message>
        <source>已从密钥环删除保存的密码</source>
        <translation>The stored password was removed from the keyring</translation>
    </message>
    <message>
        <source>站点拒绝了保存的密码，已从密钥环删除</source>
        <translation>The site refused the stored password; it was removed from the keyring</translation>
    </message>
    <message>
        <source>密码已保存在密钥环中</source>
        <translation>The password was stored in the keyring</translation>
    </message>
</context>
<context>
    <name>SiteEndpoints</name>
    <message>
        <source>qrc:/nameart/pages/author.html</source>
        <translation>qrc:/nameart/pages/en/author.html</translation>
    </message>
    <message>
        <source>qrc:/nameart/pages/update.html</source>
        <translation>qrc:/nameart/pages/en/update.html</translation>
    </message>
</context>
<context>
    <name>SiteProfile</name>
    <message>
        <source>人人网</source>
        <translation>Renren</translation>
    </message>
</context>
<context>
    <name>TaskController</name>
    <message>
        <source>开始任务后，请不要随意点击鼠标，以免程序混乱，造成麻烦!直到出现发布新日志的页面!<byte value="xd"/>
中途可能因为网速问题出现假死现象,请耐心等待,切勿关闭窗口！<byte value="xd"/>
您清楚了我说的了么？点击[确定]开始</source>
        <translation>Once the task has started, please do not click around, or the program may get confused, until the page for a new blog entry appears!<byte value="xd"/>
A slow network may make the window seem frozen for a while: please wait patiently and do not close it!<byte value="xd"/>
Is that clear? Click [OK] to start</translation>
    </message>
    <message>
        <source>站点地址无效：%1</source>
        <translation>The site address is not valid: %1</translation>
    </message>
    <message>
        <source>即将开始</source>
        <translation>About to start</translation>
    </message>
    <message>
        <source>用户名或者密码都不能为空</source>
        <translation>Neither the user name nor the password may be empty</translation>
    </message>
    <message>
        <source>恭喜</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <source>现在您可以编辑并发布您的作品了，感谢您支持岫园！</source>
        <translation>Now you can edit and publish your work. Thank you for supporting Xiuyuan!</translation>
    </message>
</context>
<context>
    <name>TaskStatus</name>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>正在打开登录页面…</source>
        <translation>Opening the login page…</translation>
    </message>
    <message>
        <source>正在登录（第 %1 次尝试）…</source>
        <translation>Logging in (attempt %1)…</translation>
    </message>
    <message>
        <source>用户名或者密码错误！</source>
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <source>正在打开好友列表页面… %1%</source>
        <translation>Opening the friend list page… %1%</translation>
    </message>
    <message>
        <source>已读取 %1 位好友，正在生成页面</source>
        <translation>%1 friends read, generating the page</translation>
    </message>
    <message>
        <source>正在打开发表日志页面…</source>
        <translation>Opening the new entry page…</translation>
    </message>
    <message>
        <source>正在填写日志…</source>
        <translation>Filling in the entry…</translation>
    </message>
    <message>
        <source>日志已填好，请检查后点击发布</source>
        <translation>The entry is filled in: check it, then click Publish</translation>
    </message>
    <message>
        <source>打开登录页面</source>
        <translation>open the login page</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>log in</translation>
    </message>
    <message>
        <source>打开好友列表页面</source>
        <translation>open the friend list page</translation>
    </message>
    <message>
        <source>读取成员列表</source>
        <translation>read the member list</translation>
    </message>
    <message>
        <source>打开发表日志页面</source>
        <translation>open the new entry page</translation>
    </message>
    <message>
        <source>无法%1：%2（%3）</source>
        <translation>Cannot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>页面没有应答</source>
        <translation>the page did not answer</translation>
    </message>
    <message>
        <source>好友列表页面上没有找到好友列表，没有生成页面（%1）</source>
        <translation>No friend list was found on the friend list page; no page was generated (%1)</translation>
    </message>
    <message>
        <source>正在读取成员列表（第 %1 页）…</source>
        <translation>Reading the member list (page %1)…</translation>
    </message>
    <message>
        <source>正在读取成员列表（第 %1 页，共 %2 页）…</source>
        <translation>Reading the member list (page %1 of %2)…</translation>
    </message>
    <message>
        <source>无法读取成员列表：%1（%2）</source>
        <translation>Cannot read the member list: %1 (%2)</translation>
    </message>
    <message>
        <source>账号 %1 不能列出网站的全部成员（只有管理员可以；其他账号只能看到发表过文章的成员），没有生成页面。请用管理员账号登录。</source>
        <translation>The account %1 cannot list all of the site&apos;s members (only an administrator can; other accounts see only members who have published posts), so no page was generated. Please log in as an administrator.</translation>
    </message>
    <message>
        <source>%1已等待 %2 秒，页面仍未打开（%3）。<byte value="xd"/>
可以继续等待，或者终止任务。</source>
        <translation>Waited %2 seconds to %1; the page has still not opened (%3).<byte value="xd"/>
You can keep waiting or stop the task.</translation>
    </message>
    <message>
        <source>继续等待</source>
        <translation>Keep waiting</translation>
    </message>
    <message>
        <source>终止任务</source>
        <translation>Stop the task</translation>
    </message>
    <message>
        <source>生成的页面保存在 %1（GBK 编码），可以打开后复制，手工粘贴到日志编辑器中。</source>
        <translation>The generated page is kept in %1 (GBK encoded): open it, copy it and paste it into the blog editor by hand.</translation>
    </message>
    <message>
        <source>无法发布日志：%1（%2）</source>
        <translation>Cannot publish the entry: %1 (%2)</translation>
    </message>
    <message>
        <source>浏览器仍在载入页面，无法读取好友列表，没有生成页面（%1）</source>
        <translation>The browser was still loading a page, so the friend list could not be read; no page was generated (%1)</translation>
    </message>
    <message>
        <source>正在读取评论（已读 %1 条）…</source>
        <translation>Reading the comments (%1 read)…</translation>
    </message>
    <message>
        <source>正在读取评论（已读 %1 条，共 %2 条）…</source>
        <translation>Reading the comments (%1 of %2 read)…</translation>
    </message>
    <message>
        <source>无法读取评论：%1（%2）</source>
        <translation>Cannot read the comments: %1 (%2)</translation>
    </message>
    <message>
        <source>网站上还没有人发表过已获批准的评论，没有评论者可作好友，没有生成页面</source>
        <translation>Nobody has an approved comment on the site yet: there are no commenters to be friends, and no page was generated</translation>
    </message>
    <message>
        <source>请在下面的页面里完成登录，任务随后继续</source>
        <translation>Finish signing in in the page below; the task then carries on</translation>
    </message>
    <message>
        <source>网站登录时还要求填写“%1”，无人值守的任务无法代为填写，没有生成页面。请在窗口中开始任务，在页面里完成登录。</source>
        <translation>To sign in, the site also asks for “%1”, which an unattended task cannot fill in, so no page was generated. Start the task in the window and finish signing in in the page.</translation>
    </message>
    <message>
        <source>登录没有在 %1 分钟内完成，没有生成页面。</source>
        <translation>Signing in was not finished within %1 minutes, so no page was generated.</translation>
    </message>
    <message>
        <source>完成登录</source>
        <translation>finish signing in</translation>
    </message>
    <message>
        <source>账号 %1 不能读取网站的全部评论（只有编辑和管理员可以），没有生成页面。请用编辑或管理员账号登录。</source>
        <translation>The account %1 cannot read all of the site&apos;s comments (only editors and administrators can), so no page was generated. Please log in as an editor or an administrator.</translation>
    </message>
</context>
<context>
    <name>UserQuestions</name>
    <message>
        <source>需要登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>%1 要求输入用户名和密码（%2）</source>
        <translation>%1 asks for a user name and password (%2)</translation>
    </message>
    <message>
        <source>用户名:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>证书错误</source>
        <translation>Certificate error</translation>
    </message>
    <message>
        <source>%1 的证书不可信：%2
仍要继续访问吗？这个网站可能不是它所声称的网站。</source>
        <translation>The certificate of %1 is not trusted: %2
Go on to the site all the same? It may not be the site it claims to be.</translation>
    </message>
</context>
<context>
    <name>WordPressComments</name>
    <message>
        <source>回答不是 JSON</source>
        <translation>the answer is not JSON</translation>
    </message>
    <message>
        <source>回答不是评论列表</source>
        <translation>the answer is not a list of comments</translation>
    </message>
    <message>
        <source>第 %1 条评论不是一个对象</source>
        <translation>comment %1 is not an object</translation>
    </message>
    <message>
        <source>第 %1 条评论没有 id</source>
        <translation>comment %1 has no id</translation>
    </message>
</context>
<context>
    <name>WordPressMembers</name>
    <message>
        <source>回答不是 JSON</source>
        <translation>the answer is not JSON</translation>
    </message>
    <message>
        <source>回答不是成员列表</source>
        <translation>the answer is not a member list</translation>
    </message>
    <message>
        <source>第 %1 位成员不是一个对象</source>
        <translation>member %1 is not an object</translation>
    </message>
    <message>
        <source>第 %1 位成员没有 id</source>
        <translation>member %1 has no id</translation>
    </message>
    <message>
        <source>第 %1 位成员没有名字（name）</source>
        <translation>member %1 has no name</translation>
    </message>
    <message>
        <source>第 %1 位成员没有主页地址（link）</source>
        <translation>member %1 has no page address (link)</translation>
    </message>
</context>
<context>
    <name>WordPressMembersReader</name>
    <message>
        <source>回答中没有账号的权限</source>
        <translation>the answer does not hold the account&apos;s rights</translation>
    </message>
</context>
<context>
    <name>WordPressPostEditor</name>
    <message>
        <source>新文章页面在 %1 秒内没有显示编辑器</source>
        <translation>the new-post page showed no editor within %1 seconds</translation>
    </message>
</context>
<context>
    <name>WordPressRest</name>
    <message>
        <source>网站没有应答</source>
        <translation>the site did not answer</translation>
    </message>
    <message>
        <source>网络错误（%1）</source>
        <translation>network error (%1)</translation>
    </message>
    <message>
        <source>%1，网站说：%2</source>
        <translation>%1; the site says: %2</translation>
    </message>
    <message>
        <source>回答中没有总页数（X-WP-TotalPages）</source>
        <translation>the answer does not hold the number of pages (X-WP-TotalPages)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>站点配置未载入：</source>
        <translation>Site profiles not loaded: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>好友头像拼名字</source>
        <translation>Your name in your friends&apos; avatars</translation>
    </message>
</context>
</TS>
