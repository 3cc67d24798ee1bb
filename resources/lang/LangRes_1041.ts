<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="0">
        <source>English (United States)</source>
        <extracomment>Marker: the name of this language. A language without it is not offered.</extracomment>
        <translation>日本語 (日本)</translation>
    </message>
    <message id="10">
        <source>DejaVu Sans</source>
        <extracomment>Font family for windows on older systems.</extracomment>
        <translation>Noto Sans CJK JP</translation>
    </message>
    <message id="11">
        <source>Noto Sans</source>
        <extracomment>Font family for windows.</extracomment>
        <translation>Noto Sans CJK JP</translation>
    </message>
    <message id="12">
        <source>DejaVu Sans</source>
        <extracomment>Font family used when the font of id 11 is not installed.</extracomment>
        <translation>IPAGothic</translation>
    </message>
    <message id="13">
        <source>Sans Serif</source>
        <extracomment>Font family used when the font of id 12 is not installed either (last resort).</extracomment>
        <translation>Sans Serif</translation>
    </message>
    <message id="14">
        <source>0</source>
        <extracomment>Character set number of the fonts (decimal).</extracomment>
        <translation>128</translation>
    </message>
    <message id="100">
        <source>The server settings could not be read. The editor continues with the default settings.</source>
        <translation>サーバ設定を読み込めませんでした。既定の設定で続行します。</translation>
    </message>
    <message id="101">
        <source>Drop the item on the Variable Name or Link Item box of the item page.</source>
        <extracomment>Status bar hint while an item is dragged.</extracomment>
        <translation>アイテムをアイテムページの[変数名]または[リンクアイテム]ボックスにドロップしてください。</translation>
    </message>
    <message id="102">
        <source>The sampling rate must be a number. Correct it on the controller page first.</source>
        <translation>サンプリング周期は数値で指定してください。先にコントローラページで修正してください。</translation>
    </message>
    <message id="104">
        <source>Enter the command line to run:</source>
        <extracomment>Prompt for the PellorCmd command line.</extracomment>
        <translation>実行するコマンドラインを入力してください:</translation>
    </message>
    <message id="105">
        <source>%1% Version %2%.%3%.%4%</source>
        <extracomment>Version box. %1%: program name; %2%, %3%, %4%: major, minor and revision number.</extracomment>
        <translation>%1% バージョン %2%.%3%.%4%</translation>
    </message>
    <message id="106">
        <source>Supports OPC Data Access 1.0a, 2.05a and 3.0.</source>
        <extracomment>Version box of the OPC variant, first extra line.</extracomment>
        <translation>OPC Data Access 1.0a、2.05a、3.0 に対応しています。</translation>
    </message>
    <message id="107">
        <source>OPC is a trademark of the OPC Foundation.</source>
        <extracomment>Version box of the OPC variant, second extra line.</extracomment>
        <translation>OPC は OPC Foundation の商標です。</translation>
    </message>
    <message id="108">
        <source>This file holds a whole configuration document, not an exported controller. Open it with File &gt; Open instead.</source>
        <translation>このファイルはエクスポートされたコントローラではなく、構成ドキュメント全体です。[ファイル] &gt; [開く] で開いてください。</translation>
    </message>
    <message id="109">
        <source>A controller named %1% already exists. Rename or delete it before importing this one.</source>
        <extracomment>%1%: controller name.</extracomment>
        <translation>%1% という名前のコントローラは既に存在します。インポートする前に、既存のコントローラの名前を変更するか削除してください。</translation>
    </message>
    <message id="110">
        <source>The changes on the property page could not be stored.</source>
        <translation>プロパティページの変更を保存できませんでした。</translation>
    </message>
    <message id="112">
        <source>Configuration Files (*.plr)|*.plr|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>構成ファイル (*.plr)|*.plr|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="113">
        <source>Save Configuration As</source>
        <translation>名前を付けて構成を保存</translation>
    </message>
    <message id="114">
        <source>The server settings could not be saved.</source>
        <translation>サーバ設定を保存できませんでした。</translation>
    </message>
    <message id="116">
        <source>The configuration document could not be saved.</source>
        <translation>構成ドキュメントを保存できませんでした。</translation>
    </message>
    <message id="119">
        <source>Configuration Files (*.plr)|*.plr|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>構成ファイル (*.plr)|*.plr|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="120">
        <source>Open Configuration</source>
        <translation>構成を開く</translation>
    </message>
    <message id="121">
        <source>The chosen file does not exist.</source>
        <translation>選択したファイルは存在しません。</translation>
    </message>
    <message id="122">
        <source>The configuration document could not be read.</source>
        <translation>構成ドキュメントを読み込めませんでした。</translation>
    </message>
    <message id="123">
        <source>Enter the name of the new controller:</source>
        <translation>新しいコントローラの名前を入力してください:</translation>
    </message>
    <message id="124">
        <source>Enter the name of the new item:</source>
        <translation>新しいアイテムの名前を入力してください:</translation>
    </message>
    <message id="125">
        <source>A name cannot contain the character %1%.</source>
        <extracomment>Adding: %1% is the refused character.</extracomment>
        <translation>名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="126">
        <source>A name cannot contain the character %1%.</source>
        <extracomment>Adding: %1% is the refused character.</extracomment>
        <translation>名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="127">
        <source>A name cannot contain the character %1%.</source>
        <extracomment>Adding: %1% is the refused character.</extracomment>
        <translation>名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="128">
        <source>A name cannot contain the character %1%.</source>
        <extracomment>Adding: %1% is the refused character.</extracomment>
        <translation>名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="129">
        <source>A name cannot contain the character %1%.</source>
        <extracomment>Adding: %1% is the refused character.</extracomment>
        <translation>名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="130">
        <source>A name cannot be a number.</source>
        <translation>名前に数値は使用できません。</translation>
    </message>
    <message id="131">
        <source>A controller with this name already exists.</source>
        <translation>この名前のコントローラは既に存在します。</translation>
    </message>
    <message id="133">
        <source>Select a controller, a group or an item to add the item to.</source>
        <translation>アイテムを追加するコントローラ、グループまたはアイテムを選択してください。</translation>
    </message>
    <message id="134">
        <source>An item with this name already exists at this place.</source>
        <translation>この場所には同じ名前のアイテムが既に存在します。</translation>
    </message>
    <message id="136">
        <source>The new entry could not be added.</source>
        <translation>新しい項目を追加できませんでした。</translation>
    </message>
    <message id="137">
        <source>Enter the new name:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message id="138">
        <source>The new name cannot contain the character %1%.</source>
        <extracomment>Renaming: %1% is the refused character.</extracomment>
        <translation>新しい名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="139">
        <source>The new name cannot contain the character %1%.</source>
        <extracomment>Renaming: %1% is the refused character.</extracomment>
        <translation>新しい名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="140">
        <source>The new name cannot contain the character %1%.</source>
        <extracomment>Renaming: %1% is the refused character.</extracomment>
        <translation>新しい名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="141">
        <source>The new name cannot contain the character %1%.</source>
        <extracomment>Renaming: %1% is the refused character.</extracomment>
        <translation>新しい名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="142">
        <source>The new name cannot contain the character %1%.</source>
        <extracomment>Renaming: %1% is the refused character.</extracomment>
        <translation>新しい名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="143">
        <source>This name is already used at this level of the tree.</source>
        <translation>この名前はツリーの同じ階層で既に使用されています。</translation>
    </message>
    <message id="145">
        <source>An item with this name already exists at this place.</source>
        <translation>この場所には同じ名前のアイテムが既に存在します。</translation>
    </message>
    <message id="147">
        <source>The entry could not be renamed.</source>
        <translation>項目の名前を変更できませんでした。</translation>
    </message>
    <message id="148">
        <source>The controller could not be deleted.</source>
        <translation>コントローラを削除できませんでした。</translation>
    </message>
    <message id="149">
        <source>The item could not be deleted.</source>
        <translation>アイテムを削除できませんでした。</translation>
    </message>
    <message id="150">
        <source>The entry could not be deleted.</source>
        <translation>項目を削除できませんでした。</translation>
    </message>
    <message id="151">
        <source>Exported Controllers (*.plx)|*.plx|XML Files (*.xml)|*.xml|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>エクスポートしたコントローラ (*.plx)|*.plx|XML ファイル (*.xml)|*.xml|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="152">
        <source>Import Controller</source>
        <translation>コントローラのインポート</translation>
    </message>
    <message id="153">
        <source>The file could not be opened for reading.</source>
        <translation>ファイルを読み取り用に開けませんでした。</translation>
    </message>
    <message id="154">
        <source>Exported Controllers (*.plx)|*.plx|XML Files (*.xml)|*.xml|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>エクスポートしたコントローラ (*.plx)|*.plx|XML ファイル (*.xml)|*.xml|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="155">
        <source>Export Controller</source>
        <translation>コントローラのエクスポート</translation>
    </message>
    <message id="156">
        <source>The service could not be started.</source>
        <translation>サービスを開始できませんでした。</translation>
    </message>
    <message id="157">
        <source>The service could not be stopped.</source>
        <translation>サービスを停止できませんでした。</translation>
    </message>
    <message id="158">
        <source>Untitled</source>
        <extracomment>Window title in place of the document path of a new document.</extracomment>
        <translation>無題</translation>
    </message>
    <message id="159">
        <source>The configuration has been changed. Do you want to save the changes?</source>
        <translation>構成が変更されています。変更を保存しますか?</translation>
    </message>
    <message id="160">
        <source>The clipboard still holds a copied controller or item. Do you want to empty the clipboard?</source>
        <translation>クリップボードにコピーしたコントローラまたはアイテムが残っています。クリップボードを空にしますか?</translation>
    </message>
    <message id="161">
        <source>Linked items: %1%</source>
        <extracomment>Tool tip of a tree item. %1%: its link string.</extracomment>
        <translation>リンクしているアイテム: %1%</translation>
    </message>
    <message id="162">
        <source>The timeout must be a number from 0 to 30000.</source>
        <translation>タイムアウトは 0 から 30000 までの数値で指定してください。</translation>
    </message>
    <message id="163">
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="164">
        <source>Log File</source>
        <translation>ログファイル</translation>
    </message>
    <message id="165">
        <source>Access Databases (*.mdb)|*.mdb|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>Access データベース (*.mdb)|*.mdb|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="166">
        <source>Database File</source>
        <translation>データベースファイル</translation>
    </message>
    <message id="167">
        <source>The file could not be opened for reading.</source>
        <translation>ファイルを読み取り用に開けませんでした。</translation>
    </message>
    <message id="168">
        <source>The data source cannot contain %1% or %2%. Enter further parameters in the Misc. box.</source>
        <extracomment>%1% and %2%: the refused characters.</extracomment>
        <translation>データソースに %1% と %2% は使用できません。その他のパラメータは[その他]ボックスに入力してください。</translation>
    </message>
    <message id="169">
        <source>Controller Details [%1%]</source>
        <extracomment>Window title. %1%: controller name.</extracomment>
        <translation>コントローラ詳細 [%1%]</translation>
    </message>
    <message id="170">
        <source>Programs (*.exe;*.bat;*.cmd)|*.exe;*.bat;*.cmd|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>プログラム (*.exe;*.bat;*.cmd)|*.exe;*.bat;*.cmd|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="171">
        <source>File to Run</source>
        <translation>実行するファイル</translation>
    </message>
    <message id="172">
        <source>(No Action)</source>
        <extracomment>Trigger action.</extracomment>
        <translation>(動作なし)</translation>
    </message>
    <message id="173">
        <source>Start</source>
        <extracomment>Trigger action.</extracomment>
        <translation>開始</translation>
    </message>
    <message id="174">
        <source>Stop</source>
        <extracomment>Trigger action.</extracomment>
        <translation>停止</translation>
    </message>
    <message id="175">
        <source>1 time</source>
        <extracomment>Trigger action.</extracomment>
        <translation>1 回</translation>
    </message>
    <message id="176">
        <source>ShellExecute</source>
        <extracomment>Trigger action.</extracomment>
        <translation>ShellExecute</translation>
    </message>
    <message id="177">
        <source>(No Action)</source>
        <extracomment>Trigger action.</extracomment>
        <translation>(動作なし)</translation>
    </message>
    <message id="178">
        <source>Start</source>
        <extracomment>Trigger action.</extracomment>
        <translation>開始</translation>
    </message>
    <message id="179">
        <source>Stop</source>
        <extracomment>Trigger action.</extracomment>
        <translation>停止</translation>
    </message>
    <message id="180">
        <source>1 time</source>
        <extracomment>Trigger action.</extracomment>
        <translation>1 回</translation>
    </message>
    <message id="181">
        <source>ShellExecute</source>
        <extracomment>Trigger action.</extracomment>
        <translation>ShellExecute</translation>
    </message>
    <message id="182">
        <source>Complete the settings: the watchdog counter must be a number from 1 to 5, and a trigger needs an item and a comparison.</source>
        <translation>設定を完了してください: ウォッチドッグカウンタは 1 から 5 までの数値で指定し、トリガにはアイテムと比較条件が必要です。</translation>
    </message>
    <message id="183">
        <source>Device Type</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>デバイスタイプ</translation>
    </message>
    <message id="184">
        <source>Manufacturer</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>製造元</translation>
    </message>
    <message id="185">
        <source>Manufacturer URL</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>製造元 URL</translation>
    </message>
    <message id="186">
        <source>Model Description</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>モデルの説明</translation>
    </message>
    <message id="187">
        <source>Model Name</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>モデル名</translation>
    </message>
    <message id="188">
        <source>Model Number</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>モデル番号</translation>
    </message>
    <message id="189">
        <source>Model URL</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>モデル URL</translation>
    </message>
    <message id="190">
        <source>Serial Number</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>シリアル番号</translation>
    </message>
    <message id="191">
        <source>UDN</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>UDN</translation>
    </message>
    <message id="192">
        <source>UPC</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>UPC</translation>
    </message>
    <message id="193">
        <source>Presentation URL</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>プレゼンテーション URL</translation>
    </message>
    <message id="194">
        <source>Name</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>名前</translation>
    </message>
    <message id="195">
        <source>Value</source>
        <extracomment>UPnP description grid.</extracomment>
        <translation>値</translation>
    </message>
    <message id="196">
        <source>The value could not be written to the grid.</source>
        <translation>値をグリッドに書き込めませんでした。</translation>
    </message>
    <message id="197">
        <source>A value can be at most 255 characters long.</source>
        <translation>値の長さは最大 255 文字です。</translation>
    </message>
    <message id="198">
        <source>Select import items.</source>
        <translation>インポートするアイテムを選択してください。</translation>
    </message>
    <message id="199">
        <source>Import - </source>
        <extracomment>Window title, followed by the controller name.</extracomment>
        <translation>インポート - </translation>
    </message>
    <message id="200">
        <source>Select export items.</source>
        <translation>エクスポートするアイテムを選択してください。</translation>
    </message>
    <message id="201">
        <source>Export - </source>
        <extracomment>Window title, followed by the controller name.</extracomment>
        <translation>エクスポート - </translation>
    </message>
    <message id="202">
        <source>The items have been imported.</source>
        <translation>アイテムをインポートしました。</translation>
    </message>
    <message id="203">
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message id="204">
        <source>The items have been exported.</source>
        <translation>アイテムをエクスポートしました。</translation>
    </message>
    <message id="205">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="206">
        <source>The operation failed. Check the file and the chosen columns, then try again.</source>
        <translation>処理に失敗しました。ファイルと選択した列を確認して、もう一度実行してください。</translation>
    </message>
    <message id="207">
        <source>Import Export</source>
        <translation>インポート/エクスポート</translation>
    </message>
    <message id="208">
        <source>The item %1% already exists. Do you want to overwrite it?

Hold down the Shift key while answering to give the same answer for all remaining items.</source>
        <extracomment>%1%: item name.</extracomment>
        <translation>アイテム %1% は既に存在します。上書きしますか?

Shift キーを押しながら応答すると、残りのすべてのアイテムに同じ応答を適用します。</translation>
    </message>
    <message id="209">
        <source>Hold down the Shift key while answering to give the same answer for all remaining items.</source>
        <translation>Shift キーを押しながら応答すると、残りのすべてのアイテムに同じ応答を適用します。</translation>
    </message>
    <message id="210">
        <source>Item Exists</source>
        <translation>アイテムの重複</translation>
    </message>
    <message id="211">
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>CSV ファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="212">
        <source>Export to CSV File</source>
        <translation>CSV ファイルへエクスポート</translation>
    </message>
    <message id="213">
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: pairs of description and patterns, separated by |.</extracomment>
        <translation>CSV ファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message id="214">
        <source>Import from CSV File</source>
        <translation>CSV ファイルからインポート</translation>
    </message>
    <message id="215">
        <source>The CSV file could not be opened for reading.</source>
        <translation>CSV ファイルを読み取り用に開けませんでした。</translation>
    </message>
    <message id="216">
        <source>Item Details [%1% - %2%]</source>
        <extracomment>Window title. %1%: controller name; %2%: item name.</extracomment>
        <translation>アイテム詳細 [%1% - %2%]</translation>
    </message>
    <message id="217">
        <source>Loading the configuration document...</source>
        <translation>構成ドキュメントを読み込んでいます...</translation>
    </message>
    <message id="218">
        <source>Saving the configuration document...</source>
        <translation>構成ドキュメントを保存しています...</translation>
    </message>
    <message id="219">
        <source>The clipboard is not open.</source>
        <translation>クリップボードが開かれていません。</translation>
    </message>
    <message id="220">
        <source>The clipboard could not be opened. Another program may be using it.</source>
        <translation>クリップボードを開けませんでした。他のプログラムが使用している可能性があります。</translation>
    </message>
    <message id="221">
        <source>The CSV file is empty or its header line cannot be read.</source>
        <translation>CSV ファイルが空か、ヘッダー行を読み取れません。</translation>
    </message>
    <message id="222">
        <source>Standard Table</source>
        <extracomment>History table type.</extracomment>
        <translation>標準テーブル</translation>
    </message>
    <message id="223">
        <source>Table per Controller</source>
        <extracomment>History table type.</extracomment>
        <translation>コントローラごとのテーブル</translation>
    </message>
    <message id="224">
        <source>Table per Item</source>
        <extracomment>History table type.</extracomment>
        <translation>アイテムごとのテーブル</translation>
    </message>
    <message id="225">
        <source>Idle</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>アイドル</translation>
    </message>
    <message id="226">
        <source>Lowest</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>最低</translation>
    </message>
    <message id="227">
        <source>Below Normal</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>通常以下</translation>
    </message>
    <message id="228">
        <source>Normal</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>通常</translation>
    </message>
    <message id="229">
        <source>Above Normal</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>通常以上</translation>
    </message>
    <message id="230">
        <source>Highest</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>最高</translation>
    </message>
    <message id="231">
        <source>Time Critical</source>
        <extracomment>Thread priority of a controller.</extracomment>
        <translation>タイムクリティカル</translation>
    </message>
    <message id="232">
        <source>None</source>
        <extracomment>Source of the time stamp.</extracomment>
        <translation>なし</translation>
    </message>
    <message id="233">
        <source>Controller</source>
        <extracomment>Source of the time stamp.</extracomment>
        <translation>コントローラ</translation>
    </message>
    <message id="234">
        <source>Server</source>
        <extracomment>Source of the time stamp.</extracomment>
        <translation>サーバ</translation>
    </message>
    <message id="235">
        <source>Server (UTC)</source>
        <extracomment>Source of the time stamp.</extracomment>
        <translation>サーバ (UTC)</translation>
    </message>
    <message id="236">
        <source>Controller</source>
        <extracomment>Variable class.</extracomment>
        <translation>コントローラ</translation>
    </message>
    <message id="237">
        <source>Task</source>
        <extracomment>Variable class.</extracomment>
        <translation>タスク</translation>
    </message>
    <message id="238">
        <source>Robot</source>
        <extracomment>Variable class.</extracomment>
        <translation>ロボット</translation>
    </message>
    <message id="239">
        <source>File</source>
        <extracomment>Variable class.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message id="240">
        <source>Read/Write</source>
        <extracomment>Access attribute of an item.</extracomment>
        <translation>読み書き</translation>
    </message>
    <message id="241">
        <source>Read Only</source>
        <extracomment>Access attribute of an item.</extracomment>
        <translation>読み取り専用</translation>
    </message>
    <message id="242">
        <source>Write Only</source>
        <extracomment>Access attribute of an item.</extracomment>
        <translation>書き込み専用</translation>
    </message>
    <message id="243">
        <source>VT_BOOL</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_BOOL</translation>
    </message>
    <message id="244">
        <source>VT_I1</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_I1</translation>
    </message>
    <message id="245">
        <source>VT_UI1</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_UI1</translation>
    </message>
    <message id="246">
        <source>VT_I2</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_I2</translation>
    </message>
    <message id="247">
        <source>VT_UI2</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_UI2</translation>
    </message>
    <message id="248">
        <source>VT_I4</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_I4</translation>
    </message>
    <message id="249">
        <source>VT_UI4</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_UI4</translation>
    </message>
    <message id="250">
        <source>VT_R4</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_R4</translation>
    </message>
    <message id="251">
        <source>VT_R8</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_R8</translation>
    </message>
    <message id="252">
        <source>VT_BSTR</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_BSTR</translation>
    </message>
    <message id="253">
        <source>VT_DATE</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_DATE</translation>
    </message>
    <message id="254">
        <source>VT_CY</source>
        <extracomment>Type of the initial data.</extracomment>
        <translation>VT_CY</translation>
    </message>
    <message id="255">
        <source>Off</source>
        <extracomment>Force to change.</extracomment>
        <translation>オフ</translation>
    </message>
    <message id="256">
        <source>On Every Sampling</source>
        <extracomment>Force to change.</extracomment>
        <translation>毎サンプリング</translation>
    </message>
    <message id="257">
        <source>Once at Start</source>
        <extracomment>Force to change.</extracomment>
        <translation>開始時に 1 回</translation>
    </message>
    <message id="258">
        <source>Idle</source>
        <extracomment>Process priority.</extracomment>
        <translation>アイドル</translation>
    </message>
    <message id="259">
        <source>Normal</source>
        <extracomment>Process priority.</extracomment>
        <translation>通常</translation>
    </message>
    <message id="260">
        <source>High</source>
        <extracomment>Process priority.</extracomment>
        <translation>高</translation>
    </message>
    <message id="261">
        <source>Realtime</source>
        <extracomment>Process priority.</extracomment>
        <translation>リアルタイム</translation>
    </message>
    <message id="262">
        <source>Console</source>
        <extracomment>Log type.</extracomment>
        <translation>コンソール</translation>
    </message>
    <message id="263">
        <source>Message Box</source>
        <extracomment>Log type.</extracomment>
        <translation>メッセージボックス</translation>
    </message>
    <message id="264">
        <source>Event Viewer</source>
        <extracomment>Log type.</extracomment>
        <translation>イベントビューア</translation>
    </message>
    <message id="265">
        <source>Debug Viewer</source>
        <extracomment>Log type.</extracomment>
        <translation>デバッグビューア</translation>
    </message>
    <message id="266">
        <source>Text File</source>
        <extracomment>Log type.</extracomment>
        <translation>テキストファイル</translation>
    </message>
    <message id="267">
        <source>DEBUG</source>
        <extracomment>Log level.</extracomment>
        <translation>DEBUG</translation>
    </message>
    <message id="268">
        <source>INFO</source>
        <extracomment>Log level.</extracomment>
        <translation>INFO</translation>
    </message>
    <message id="269">
        <source>WARN</source>
        <extracomment>Log level.</extracomment>
        <translation>WARN</translation>
    </message>
    <message id="270">
        <source>ERROR</source>
        <extracomment>Log level.</extracomment>
        <translation>ERROR</translation>
    </message>
    <message id="271">
        <source>FATAL</source>
        <extracomment>Log level.</extracomment>
        <translation>FATAL</translation>
    </message>
    <message id="272">
        <source>(No Action)</source>
        <extracomment>Watchdog action.</extracomment>
        <translation>(動作なし)</translation>
    </message>
    <message id="273">
        <source>Stop</source>
        <extracomment>Watchdog action.</extracomment>
        <translation>停止</translation>
    </message>
    <message id="274">
        <source>VT_BOOL</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_BOOL</translation>
    </message>
    <message id="275">
        <source>VT_I1</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_I1</translation>
    </message>
    <message id="276">
        <source>VT_UI1</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_UI1</translation>
    </message>
    <message id="277">
        <source>VT_I2</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_I2</translation>
    </message>
    <message id="278">
        <source>VT_UI2</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_UI2</translation>
    </message>
    <message id="279">
        <source>VT_I4</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_I4</translation>
    </message>
    <message id="280">
        <source>VT_UI4</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_UI4</translation>
    </message>
    <message id="281">
        <source>VT_R4</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_R4</translation>
    </message>
    <message id="282">
        <source>VT_R8</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_R8</translation>
    </message>
    <message id="283">
        <source>VT_BSTR</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_BSTR</translation>
    </message>
    <message id="284">
        <source>VT_DATE</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_DATE</translation>
    </message>
    <message id="285">
        <source>VT_CY</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_CY</translation>
    </message>
    <message id="286">
        <source>VT_VARIANT</source>
        <extracomment>Request type (read).</extracomment>
        <translation>VT_VARIANT</translation>
    </message>
    <message id="287">
        <source>VT_BOOL</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_BOOL</translation>
    </message>
    <message id="288">
        <source>VT_I1</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_I1</translation>
    </message>
    <message id="289">
        <source>VT_UI1</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_UI1</translation>
    </message>
    <message id="290">
        <source>VT_I2</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_I2</translation>
    </message>
    <message id="291">
        <source>VT_UI2</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_UI2</translation>
    </message>
    <message id="292">
        <source>VT_I4</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_I4</translation>
    </message>
    <message id="293">
        <source>VT_UI4</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_UI4</translation>
    </message>
    <message id="294">
        <source>VT_R4</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_R4</translation>
    </message>
    <message id="295">
        <source>VT_R8</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_R8</translation>
    </message>
    <message id="296">
        <source>VT_BSTR</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_BSTR</translation>
    </message>
    <message id="297">
        <source>VT_DATE</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_DATE</translation>
    </message>
    <message id="298">
        <source>VT_CY</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_CY</translation>
    </message>
    <message id="299">
        <source>VT_VARIANT</source>
        <extracomment>Request type (write).</extracomment>
        <translation>VT_VARIANT</translation>
    </message>
    <message id="300">
        <source>VT_BOOL</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_BOOL</translation>
    </message>
    <message id="301">
        <source>VT_I1</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_I1</translation>
    </message>
    <message id="302">
        <source>VT_UI1</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_UI1</translation>
    </message>
    <message id="303">
        <source>VT_I2</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_I2</translation>
    </message>
    <message id="304">
        <source>VT_UI2</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_UI2</translation>
    </message>
    <message id="305">
        <source>VT_I4</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_I4</translation>
    </message>
    <message id="306">
        <source>VT_UI4</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_UI4</translation>
    </message>
    <message id="307">
        <source>VT_R4</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_R4</translation>
    </message>
    <message id="308">
        <source>VT_R8</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_R8</translation>
    </message>
    <message id="309">
        <source>VT_BSTR</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_BSTR</translation>
    </message>
    <message id="310">
        <source>VT_DATE</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_DATE</translation>
    </message>
    <message id="311">
        <source>VT_CY</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_CY</translation>
    </message>
    <message id="312">
        <source>VT_VARIANT</source>
        <extracomment>Data type.</extracomment>
        <translation>VT_VARIANT</translation>
    </message>
    <message id="313">
        <source>Program</source>
        <extracomment>Variable class.</extracomment>
        <translation>プログラム</translation>
    </message>
    <message id="314">
        <source>(NOP)</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>(NOP)</translation>
    </message>
    <message id="315">
        <source>+</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>+</translation>
    </message>
    <message id="316">
        <source>-</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>-</translation>
    </message>
    <message id="317">
        <source>*</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>*</translation>
    </message>
    <message id="318">
        <source>/</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>/</translation>
    </message>
    <message id="319">
        <source>MOD</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>MOD</translation>
    </message>
    <message id="320">
        <source>AND</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>AND</translation>
    </message>
    <message id="321">
        <source>OR</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>OR</translation>
    </message>
    <message id="322">
        <source>XOR</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>XOR</translation>
    </message>
    <message id="323">
        <source>&lt;&lt;</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message id="324">
        <source>&gt;&gt;</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message id="325">
        <source>=</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>=</translation>
    </message>
    <message id="326">
        <source>&lt;&gt;</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&lt;&gt;</translation>
    </message>
    <message id="327">
        <source>&lt;=</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&lt;=</translation>
    </message>
    <message id="328">
        <source>&lt;</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&lt;</translation>
    </message>
    <message id="329">
        <source>&gt;=</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&gt;=</translation>
    </message>
    <message id="330">
        <source>&gt;</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>&gt;</translation>
    </message>
    <message id="331">
        <source>CAT</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>CAT</translation>
    </message>
    <message id="332">
        <source>IDIV</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>IDIV</translation>
    </message>
    <message id="333">
        <source>IMP</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>IMP</translation>
    </message>
    <message id="334">
        <source>POW</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>POW</translation>
    </message>
    <message id="335">
        <source>ABS</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>ABS</translation>
    </message>
    <message id="336">
        <source>FIX</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>FIX</translation>
    </message>
    <message id="337">
        <source>INT</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>INT</translation>
    </message>
    <message id="338">
        <source>NEG</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>NEG</translation>
    </message>
    <message id="339">
        <source>NOT</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>NOT</translation>
    </message>
    <message id="340">
        <source>RAD2DEG</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>RAD2DEG</translation>
    </message>
    <message id="341">
        <source>DEG2RAD</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>DEG2RAD</translation>
    </message>
    <message id="342">
        <source>SQRT</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>SQRT</translation>
    </message>
    <message id="343">
        <source>MIN</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>MIN</translation>
    </message>
    <message id="344">
        <source>MAX</source>
        <extracomment>Calculation operator.</extracomment>
        <translation>MAX</translation>
    </message>
    <message id="345">
        <source>Only alias items can be pasted into an alias controller or its groups.</source>
        <translation>エイリアスコントローラとそのグループに貼り付けられるのはエイリアスアイテムだけです。</translation>
    </message>
    <message id="347">
        <source>The selected entry could not be shown on the property pages.</source>
        <translation>選択した項目をプロパティページに表示できませんでした。</translation>
    </message>
    <message id="348">
        <source>Enter the name of the new group:</source>
        <translation>新しいグループの名前を入力してください:</translation>
    </message>
    <message id="349">
        <source>The controller already has a group or an item with this name.</source>
        <translation>このコントローラには同じ名前のグループまたはアイテムが既にあります。</translation>
    </message>
    <message id="350">
        <source>The group could not be deleted.</source>
        <translation>グループを削除できませんでした。</translation>
    </message>
    <message id="351">
        <source>This controller is not a KESTRIN robot controller. Choose the Palisk or Tarvik provider to edit it here.</source>
        <translation>このコントローラは KESTRIN ロボットコントローラではありません。ここで編集するには Palisk または Tarvik プロバイダを選択してください。</translation>
    </message>
    <message id="352">
        <source>The controller of this item is not a KESTRIN robot controller.</source>
        <translation>このアイテムのコントローラは KESTRIN ロボットコントローラではありません。</translation>
    </message>
    <message id="353">
        <source>&amp;Next &gt;</source>
        <extracomment>Wizard button on the first page.</extracomment>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message id="354">
        <source>&amp;Finish</source>
        <extracomment>Wizard button on the last page.</extracomment>
        <translation>完了(&amp;F)</translation>
    </message>
    <message id="355">
        <source>Choose a variable class and kind that the controller offers, and enter the variable number.</source>
        <translation>コントローラが提供する変数のクラスと種類を選択し、変数番号を入力してください。</translation>
    </message>
    <message id="356">
        <source>Controller</source>
        <extracomment>Robot variable class.</extracomment>
        <translation>コントローラ</translation>
    </message>
    <message id="357">
        <source>Task</source>
        <extracomment>Robot variable class.</extracomment>
        <translation>タスク</translation>
    </message>
    <message id="358">
        <source>Robot</source>
        <extracomment>Robot variable class.</extracomment>
        <translation>ロボット</translation>
    </message>
    <message id="359">
        <source>File</source>
        <extracomment>Robot variable class.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message id="360">
        <source>Program</source>
        <extracomment>Robot variable class.</extracomment>
        <translation>プログラム</translation>
    </message>
    <message id="361">
        <source>(No variables)</source>
        <extracomment>The only entry of the kind list of a class without variables.</extracomment>
        <translation>(変数なし)</translation>
    </message>
    <message id="362">
        <source>Integer variable</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>整数型変数</translation>
    </message>
    <message id="363">
        <source>Single-precision real variable</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>単精度実数型変数</translation>
    </message>
    <message id="364">
        <source>Vector variable (X, Y, Z)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ベクトル型変数 (X, Y, Z)</translation>
    </message>
    <message id="365">
        <source>Position variable (X, Y, Z, RX, RY, RZ, figure)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>位置型変数 (X, Y, Z, RX, RY, RZ, 形態)</translation>
    </message>
    <message id="366">
        <source>Joint variable (angles of the axes)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>関節型変数 (各軸の角度)</translation>
    </message>
    <message id="367">
        <source>Double-precision real variable</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>倍精度実数型変数</translation>
    </message>
    <message id="368">
        <source>Transformation variable (position and posture)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>同次変換型変数 (位置と姿勢)</translation>
    </message>
    <message id="369">
        <source>String variable</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>文字列型変数</translation>
    </message>
    <message id="370">
        <source>Input/output bit</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力ビット</translation>
    </message>
    <message id="371">
        <source>Tool definition</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ツール定義</translation>
    </message>
    <message id="372">
        <source>Area definition</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア定義</translation>
    </message>
    <message id="373">
        <source>Work coordinates definition</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ワーク座標定義</translation>
    </message>
    <message id="374">
        <source>Input word</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入力ワード</translation>
    </message>
    <message id="375">
        <source>Output word</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>出力ワード</translation>
    </message>
    <message id="376">
        <source>Interpolation parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>補間パラメータ</translation>
    </message>
    <message id="377">
        <source>Program execution parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>プログラム実行パラメータ</translation>
    </message>
    <message id="378">
        <source>Digital input/output parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>デジタル入出力パラメータ</translation>
    </message>
    <message id="379">
        <source>Arm parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>アームパラメータ</translation>
    </message>
    <message id="380">
        <source>Servo parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>サーボパラメータ</translation>
    </message>
    <message id="381">
        <source>Speed parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>速度パラメータ</translation>
    </message>
    <message id="382">
        <source>Vision parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ビジョンパラメータ</translation>
    </message>
    <message id="383">
        <source>Communication parameter</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>通信パラメータ</translation>
    </message>
    <message id="384">
        <source>Current date and time of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラの現在の日付と時刻</translation>
    </message>
    <message id="385">
        <source>Free user memory (bytes)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ユーザー用空きメモリ (バイト)</translation>
    </message>
    <message id="386">
        <source>True while the controller works normally</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラが正常に動作している間 True</translation>
    </message>
    <message id="387">
        <source>True in automatic mode</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>自動モードのとき True</translation>
    </message>
    <message id="388">
        <source>Operation mode of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラの動作モード</translation>
    </message>
    <message id="389">
        <source>True while a program runs</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>プログラムの実行中 True</translation>
    </message>
    <message id="390">
        <source>True while the emergency stop is pressed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>非常停止が押されている間 True</translation>
    </message>
    <message id="391">
        <source>Code of the current error</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在のエラーのコード</translation>
    </message>
    <message id="392">
        <source>Description of the current error</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在のエラーの説明</translation>
    </message>
    <message id="395">
        <source>Version of the controller software</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラソフトウェアのバージョン</translation>
    </message>
    <message id="396">
        <source>Serial number of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラのシリアル番号</translation>
    </message>
    <message id="397">
        <source>State of the task (stopped, running, suspended)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクの状態 (停止、実行中、一時停止)</translation>
    </message>
    <message id="398">
        <source>Priority of the task</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクの優先度</translation>
    </message>
    <message id="399">
        <source>Program line being executed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>実行中のプログラム行</translation>
    </message>
    <message id="400">
        <source>Cycle time of the task (ms)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクのサイクルタイム (ms)</translation>
    </message>
    <message id="401">
        <source>Starts the task when written</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>書き込むとタスクを開始</translation>
    </message>
    <message id="402">
        <source>Stops the task when written</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>書き込むとタスクを停止</translation>
    </message>
    <message id="403">
        <source>Current position of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの現在位置</translation>
    </message>
    <message id="404">
        <source>Current angles of the axes</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>各軸の現在の角度</translation>
    </message>
    <message id="405">
        <source>Current position as a transformation</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>同次変換で表した現在位置</translation>
    </message>
    <message id="406">
        <source>True while the motors are on</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>モータがオンの間 True</translation>
    </message>
    <message id="407">
        <source>True when the robot must return to its origin</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットを原点に戻す必要があるとき True</translation>
    </message>
    <message id="408">
        <source>True while the robot moves</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの動作中 True</translation>
    </message>
    <message id="409">
        <source>Type name of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの形式名</translation>
    </message>
    <message id="410">
        <source>Type number of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの形式番号</translation>
    </message>
    <message id="411">
        <source>Number of the active tool</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>有効なツールの番号</translation>
    </message>
    <message id="412">
        <source>Number of the active work coordinates</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>有効なワーク座標の番号</translation>
    </message>
    <message id="413">
        <source>Internal speed (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部速度 (%)</translation>
    </message>
    <message id="414">
        <source>Internal acceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部加速度 (%)</translation>
    </message>
    <message id="415">
        <source>Internal deceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部減速度 (%)</translation>
    </message>
    <message id="416">
        <source>Internal joint speed (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部関節速度 (%)</translation>
    </message>
    <message id="417">
        <source>Internal joint acceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部関節加速度 (%)</translation>
    </message>
    <message id="418">
        <source>Internal joint deceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部関節減速度 (%)</translation>
    </message>
    <message id="419">
        <source>External speed (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>外部速度 (%)</translation>
    </message>
    <message id="420">
        <source>External acceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>外部加速度 (%)</translation>
    </message>
    <message id="421">
        <source>External deceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>外部減速度 (%)</translation>
    </message>
    <message id="422">
        <source>Current position, sampled at high speed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在位置 (高速サンプリング)</translation>
    </message>
    <message id="423">
        <source>Current angles of the axes, sampled at high speed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>各軸の現在の角度 (高速サンプリング)</translation>
    </message>
    <message id="424">
        <source>Current transformation, sampled at high speed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在の同次変換 (高速サンプリング)</translation>
    </message>
    <message id="425">
        <source>True while the program is loaded and active</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>プログラムがロードされ有効な間 True</translation>
    </message>
    <message id="426">
        <source>Checksum of the program file</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>プログラムファイルのチェックサム</translation>
    </message>
    <message id="427">
        <source>%1% will be registered as a local server. Continue?</source>
        <extracomment>%1%: file name of the server.</extracomment>
        <translation>%1% をローカルサーバとして登録します。続行しますか?</translation>
    </message>
    <message id="428">
        <source>%1% will be registered as a service. Continue?</source>
        <extracomment>%1%: file name of the server.</extracomment>
        <translation>%1% をサービスとして登録します。続行しますか?</translation>
    </message>
    <message id="429">
        <source>An alias item cannot be used as a link.</source>
        <translation>エイリアスアイテムはリンクとして使用できません。</translation>
    </message>
    <message id="430">
        <source>Value</source>
        <extracomment>Property of the linked item.</extracomment>
        <translation>値</translation>
    </message>
    <message id="431">
        <source>Quality</source>
        <extracomment>Property of the linked item.</extracomment>
        <translation>品質</translation>
    </message>
    <message id="432">
        <source>Time Stamp</source>
        <extracomment>Property of the linked item.</extracomment>
        <translation>タイムスタンプ</translation>
    </message>
    <message id="433">
        <source>Value, Quality and Time Stamp</source>
        <extracomment>Property of the linked item.</extracomment>
        <translation>値、品質、タイムスタンプ</translation>
    </message>
    <message id="434">
        <source>Enter the task name.</source>
        <translation>タスク名を入力してください。</translation>
    </message>
    <message id="435">
        <source>Enter the program name.</source>
        <translation>プログラム名を入力してください。</translation>
    </message>
    <message id="436">
        <source>Code of the current error (hexadecimal)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在のエラーのコード (16 進数)</translation>
    </message>
    <message id="437">
        <source>The manual could not be opened.</source>
        <translation>マニュアルを開けませんでした。</translation>
    </message>
    <message id="438">
        <source>Version of the controller software</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラソフトウェアのバージョン</translation>
    </message>
    <message id="439">
        <source>Current date and time of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラの現在の日付と時刻</translation>
    </message>
    <message id="440">
        <source>Operation mode of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラの動作モード</translation>
    </message>
    <message id="441">
        <source>True while the controller is locked</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラがロックされている間 True</translation>
    </message>
    <message id="442">
        <source>True while inputs and outputs are simulated</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力をシミュレートしている間 True</translation>
    </message>
    <message id="443">
        <source>True while the emergency stop is pressed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>非常停止が押されている間 True</translation>
    </message>
    <message id="444">
        <source>State of the enable switch of the teach pendant</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ティーチペンダントのイネーブルスイッチの状態</translation>
    </message>
    <message id="445">
        <source>True while automatic operation is enabled</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>自動運転が許可されている間 True</translation>
    </message>
    <message id="446">
        <source>True while a protective stop is active</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>保護停止中 True</translation>
    </message>
    <message id="447">
        <source>Time since the controller started (ms)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラ起動後の経過時間 (ms)</translation>
    </message>
    <message id="448">
        <source>Logical time of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラの論理時間</translation>
    </message>
    <message id="449">
        <source>Scale of the logical time</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>論理時間のスケール</translation>
    </message>
    <message id="450">
        <source>True while a task runs</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクの実行中 True</translation>
    </message>
    <message id="451">
        <source>Code of the current error</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在のエラーのコード</translation>
    </message>
    <message id="452">
        <source>Description of the current error</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在のエラーの説明</translation>
    </message>
    <message id="454">
        <source>True while a resident task runs</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>常駐タスクの実行中 True</translation>
    </message>
    <message id="455">
        <source>Input/output allocation mode</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力割り付けモード</translation>
    </message>
    <message id="456">
        <source>Code of the current input/output error</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在の入出力エラーのコード</translation>
    </message>
    <message id="457">
        <source>True while the controller works normally</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラが正常に動作している間 True</translation>
    </message>
    <message id="458">
        <source>Serial number of the controller</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>コントローラのシリアル番号</translation>
    </message>
    <message id="459">
        <source>Size of the static variable area</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>静的変数領域のサイズ</translation>
    </message>
    <message id="460">
        <source>Number of I variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>I 変数の数</translation>
    </message>
    <message id="461">
        <source>Number of F variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>F 変数の数</translation>
    </message>
    <message id="462">
        <source>Number of D variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>D 変数の数</translation>
    </message>
    <message id="463">
        <source>Number of V variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>V 変数の数</translation>
    </message>
    <message id="464">
        <source>Number of J variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>J 変数の数</translation>
    </message>
    <message id="465">
        <source>Number of P variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>P 変数の数</translation>
    </message>
    <message id="466">
        <source>Number of T variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>T 変数の数</translation>
    </message>
    <message id="467">
        <source>Number of S variables</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>S 変数の数</translation>
    </message>
    <message id="468">
        <source>Number of IO bits</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>IO ビットの数</translation>
    </message>
    <message id="469">
        <source>Integer variable</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>整数型変数</translation>
    </message>
    <message id="470">
        <source>Single-precision real variable (F0 to F9)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>単精度実数型変数 (F0～F9)</translation>
    </message>
    <message id="471">
        <source>Vector variable (X, Y, Z)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ベクトル型変数 (X, Y, Z)</translation>
    </message>
    <message id="472">
        <source>Position variable (X, Y, Z, RX, RY, RZ, figure)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>位置型変数 (X, Y, Z, RX, RY, RZ, 形態)</translation>
    </message>
    <message id="473">
        <source>Joint variable (angles of the axes)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>関節型変数 (各軸の角度)</translation>
    </message>
    <message id="474">
        <source>Double-precision real variable (D0 to D9)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>倍精度実数型変数 (D0～D9)</translation>
    </message>
    <message id="475">
        <source>Transformation variable (T0 to T9)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>同次変換型変数 (T0～T9)</translation>
    </message>
    <message id="476">
        <source>String variable (S0 to S9)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>文字列型変数 (S0～S9)</translation>
    </message>
    <message id="477">
        <source>Input/output bit</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力ビット</translation>
    </message>
    <message id="478">
        <source>Input/output byte</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力バイト</translation>
    </message>
    <message id="479">
        <source>Input/output word</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力ワード</translation>
    </message>
    <message id="480">
        <source>Input/output double word</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力ダブルワード</translation>
    </message>
    <message id="481">
        <source>Input/output real value</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>入出力実数値</translation>
    </message>
    <message id="482">
        <source>State of the task (stopped, running, suspended)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクの状態 (停止、実行中、一時停止)</translation>
    </message>
    <message id="483">
        <source>Priority of the task</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクの優先度</translation>
    </message>
    <message id="484">
        <source>Program line being executed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>実行中のプログラム行</translation>
    </message>
    <message id="485">
        <source>Cycle time of the task (ms)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクのサイクルタイム (ms)</translation>
    </message>
    <message id="486">
        <source>Starts the task when written</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>書き込むとタスクを開始</translation>
    </message>
    <message id="487">
        <source>Stops the task when written</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>書き込むとタスクを停止</translation>
    </message>
    <message id="488">
        <source>Time since the task started (ms)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスク開始後の経過時間 (ms)</translation>
    </message>
    <message id="489">
        <source>Detailed state of the task</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>タスクの詳細な状態</translation>
    </message>
    <message id="490">
        <source>State of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの状態</translation>
    </message>
    <message id="491">
        <source>External speed (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>外部速度 (%)</translation>
    </message>
    <message id="492">
        <source>External acceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>外部加速度 (%)</translation>
    </message>
    <message id="493">
        <source>External deceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>外部減速度 (%)</translation>
    </message>
    <message id="494">
        <source>Internal speed (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部速度 (%)</translation>
    </message>
    <message id="495">
        <source>Internal acceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部加速度 (%)</translation>
    </message>
    <message id="496">
        <source>Internal deceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部減速度 (%)</translation>
    </message>
    <message id="497">
        <source>Internal joint speed (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部関節速度 (%)</translation>
    </message>
    <message id="498">
        <source>Internal joint acceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部関節加速度 (%)</translation>
    </message>
    <message id="499">
        <source>Internal joint deceleration (%)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>内部関節減速度 (%)</translation>
    </message>
    <message id="500">
        <source>Number of the active tool</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>有効なツールの番号</translation>
    </message>
    <message id="501">
        <source>Number of the active work coordinates</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>有効なワーク座標の番号</translation>
    </message>
    <message id="502">
        <source>Current position of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの現在位置</translation>
    </message>
    <message id="503">
        <source>Current angles of the axes</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>各軸の現在の角度</translation>
    </message>
    <message id="504">
        <source>Current position as a transformation</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>同次変換で表した現在位置</translation>
    </message>
    <message id="505">
        <source>Angles of the axes at the destination</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>目標位置での各軸の角度</translation>
    </message>
    <message id="506">
        <source>Position at the destination</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>目標位置</translation>
    </message>
    <message id="507">
        <source>Transformation at the destination</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>目標位置での同次変換</translation>
    </message>
    <message id="508">
        <source>Current angles of the axes, sampled at high speed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>各軸の現在の角度 (高速サンプリング)</translation>
    </message>
    <message id="509">
        <source>Current position, sampled at high speed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在位置 (高速サンプリング)</translation>
    </message>
    <message id="510">
        <source>Current transformation, sampled at high speed</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>現在の同次変換 (高速サンプリング)</translation>
    </message>
    <message id="511">
        <source>Angles of the axes when an area was entered</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア進入時の各軸の角度</translation>
    </message>
    <message id="512">
        <source>Position when an area was entered</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア進入時の位置</translation>
    </message>
    <message id="513">
        <source>Transformation when an area was entered</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア進入時の同次変換</translation>
    </message>
    <message id="514">
        <source>Angles of the axes when an area was left</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア退出時の各軸の角度</translation>
    </message>
    <message id="515">
        <source>Position when an area was left</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア退出時の位置</translation>
    </message>
    <message id="516">
        <source>Transformation when an area was left</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア退出時の同次変換</translation>
    </message>
    <message id="517">
        <source>Duration of the last motion (ms)</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>直前の動作の所要時間 (ms)</translation>
    </message>
    <message id="518">
        <source>Acceleration mode</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>加速度モード</translation>
    </message>
    <message id="519">
        <source>True while the motors are on</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>モータがオンの間 True</translation>
    </message>
    <message id="520">
        <source>Type number of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの形式番号</translation>
    </message>
    <message id="521">
        <source>Type name of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの形式名</translation>
    </message>
    <message id="522">
        <source>Code of the current error of the robot</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの現在のエラーのコード</translation>
    </message>
    <message id="524">
        <source>True while the robot moves</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットの動作中 True</translation>
    </message>
    <message id="525">
        <source>Composite speed of the tool tip</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ツール先端の合成速度</translation>
    </message>
    <message id="526">
        <source>True while the robot is locked</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ロボットがロックされている間 True</translation>
    </message>
    <message id="527">
        <source>Mode of manual motion</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>手動動作のモード</translation>
    </message>
    <message id="528">
        <source>True while inching is on</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>インチングがオンの間 True</translation>
    </message>
    <message id="529">
        <source>Joint step of inching</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>インチングの関節ステップ</translation>
    </message>
    <message id="530">
        <source>Position step of inching</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>インチングの位置ステップ</translation>
    </message>
    <message id="531">
        <source>Rotation step of inching</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>インチングの回転ステップ</translation>
    </message>
    <message id="532">
        <source>Tool definition</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ツール定義</translation>
    </message>
    <message id="533">
        <source>Work coordinates definition</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>ワーク座標定義</translation>
    </message>
    <message id="534">
        <source>Area definition</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>エリア定義</translation>
    </message>
    <message id="535">
        <source>Checksum of the program file</source>
        <extracomment>Information on a robot variable.</extracomment>
        <translation>プログラムファイルのチェックサム</translation>
    </message>
    <message id="536">
        <source>The variable number is not a valid number.</source>
        <translation>変数番号が正しい数値ではありません。</translation>
    </message>
    <message id="537">
        <source>Enter a user name and a password, or turn off Username/Password logon.</source>
        <translation>ユーザー名とパスワードを入力するか、ユーザー名/パスワードによるログオンをオフにしてください。</translation>
    </message>
    <message id="538">
        <source>Copy the parameters of %1% to %2%? The parameters of %2% are replaced.</source>
        <extracomment>%1%: source tab; %2%: target tab.</extracomment>
        <translation>%1% のパラメータを %2% にコピーしますか? %2% のパラメータは置き換えられます。</translation>
    </message>
    <message id="540">
        <source>Below Normal</source>
        <extracomment>Process priority.</extracomment>
        <translation>通常以下</translation>
    </message>
    <message id="541">
        <source>Above Normal</source>
        <extracomment>Process priority.</extracomment>
        <translation>通常以上</translation>
    </message>
    <message id="542">
        <source>The configuration document path in the settings does not end in "plr" and is ignored.</source>
        <translation>設定の構成ドキュメントのパスが "plr" で終わっていないため、無視します。</translation>
    </message>
    <message id="543">
        <source>UDP Log Receiver</source>
        <extracomment>Log type.</extracomment>
        <translation>UDP ログレシーバ</translation>
    </message>
    <message id="2000">
        <source>&amp;File</source>
        <extracomment>Menu title.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message id="2001">
        <source>&amp;New</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message id="2002">
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message id="2003">
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message id="2004">
        <source>Save&amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message id="2005">
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message id="2006">
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message id="2007">
        <source>Import &amp;from CSV file...</source>
        <translation>CSV ファイルからインポート(&amp;F)...</translation>
    </message>
    <message id="2008">
        <source>Export &amp;to CSV file...</source>
        <translation>CSV ファイルへエクスポート(&amp;T)...</translation>
    </message>
    <message id="2009">
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message id="2010">
        <source>&amp;Edit</source>
        <extracomment>Menu title.</extracomment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message id="2011">
        <source>&amp;Add Controller...</source>
        <translation>コントローラの追加(&amp;A)...</translation>
    </message>
    <message id="2012">
        <source>Add &amp;Item...</source>
        <translation>アイテムの追加(&amp;I)...</translation>
    </message>
    <message id="2013">
        <source>&amp;Rename...</source>
        <translation>名前の変更(&amp;R)...</translation>
    </message>
    <message id="2014">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="2015">
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message id="2016">
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message id="2017">
        <source>&amp;Sort</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message id="2018">
        <source>Copy DDE &amp;String</source>
        <translation>DDE 文字列のコピー(&amp;S)</translation>
    </message>
    <message id="2019">
        <source>&amp;Action</source>
        <extracomment>Menu title.</extracomment>
        <translation>操作(&amp;A)</translation>
    </message>
    <message id="2020">
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message id="2021">
        <source>Service St&amp;art</source>
        <translation>サービスの開始(&amp;A)</translation>
    </message>
    <message id="2022">
        <source>Service St&amp;op</source>
        <translation>サービスの停止(&amp;O)</translation>
    </message>
    <message id="2023">
        <source>Service &amp;Restart</source>
        <translation>サービスの再起動(&amp;R)</translation>
    </message>
    <message id="2024">
        <source>Run Pellor&amp;Tester</source>
        <translation>PellorTester の実行(&amp;T)</translation>
    </message>
    <message id="2025">
        <source>Run Pellor&amp;Cmd...</source>
        <translation>PellorCmd の実行(&amp;C)...</translation>
    </message>
    <message id="2026">
        <source>Run Pellor&amp;Launcher</source>
        <translation>PellorLauncher の実行(&amp;L)</translation>
    </message>
    <message id="2027">
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="2028">
        <source>&amp;Version...</source>
        <translation>バージョン情報(&amp;V)...</translation>
    </message>
    <message id="2029">
        <source>&amp;Add Controller...</source>
        <translation>コントローラの追加(&amp;A)...</translation>
    </message>
    <message id="2030">
        <source>Add &amp;Item...</source>
        <translation>アイテムの追加(&amp;I)...</translation>
    </message>
    <message id="2031">
        <source>&amp;Rename...</source>
        <translation>名前の変更(&amp;R)...</translation>
    </message>
    <message id="2032">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="2033">
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message id="2034">
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message id="2035">
        <source>&amp;Sort</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message id="2036">
        <source>I&amp;mport...</source>
        <translation>インポート(&amp;M)...</translation>
    </message>
    <message id="2037">
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message id="2038">
        <source>Import &amp;from CSV file...</source>
        <translation>CSV ファイルからインポート(&amp;F)...</translation>
    </message>
    <message id="2039">
        <source>Export &amp;to CSV file...</source>
        <translation>CSV ファイルへエクスポート(&amp;T)...</translation>
    </message>
    <message id="2040">
        <source>Copy DDE &amp;String</source>
        <translation>DDE 文字列のコピー(&amp;S)</translation>
    </message>
    <message id="2041">
        <source>Add ArrayItem...</source>
        <translation>配列アイテムの追加...</translation>
    </message>
    <message id="2042">
        <source>Add ArrayItem...</source>
        <translation>配列アイテムの追加...</translation>
    </message>
    <message id="2043">
        <source>Add Alias Controller...</source>
        <translation>エイリアスコントローラの追加...</translation>
    </message>
    <message id="2044">
        <source>Add Alias Item...</source>
        <translation>エイリアスアイテムの追加...</translation>
    </message>
    <message id="2045">
        <source>Add Alias Controller...</source>
        <translation>エイリアスコントローラの追加...</translation>
    </message>
    <message id="2046">
        <source>Add Alias Item...</source>
        <translation>エイリアスアイテムの追加...</translation>
    </message>
    <message id="2047">
        <source>Add &amp;Group...</source>
        <translation>グループの追加(&amp;G)...</translation>
    </message>
    <message id="2048">
        <source>Add &amp;Group...</source>
        <translation>グループの追加(&amp;G)...</translation>
    </message>
    <message id="2049">
        <source>Register Pellor as L&amp;ocal Server</source>
        <translation>Pellor をローカルサーバとして登録(&amp;O)</translation>
    </message>
    <message id="2050">
        <source>Register Pellor as S&amp;ervice</source>
        <translation>Pellor をサービスとして登録(&amp;E)</translation>
    </message>
    <message id="2051">
        <source>Pellor &amp;Manual</source>
        <translation>Pellor マニュアル(&amp;M)</translation>
    </message>
    <message id="2052">
        <source>Ventor &amp;Manual</source>
        <translation>Ventor マニュアル(&amp;M)</translation>
    </message>
    <message id="2053">
        <source>Kelvo &amp;Manual</source>
        <translation>Kelvo マニュアル(&amp;M)</translation>
    </message>
    <message id="2054">
        <source>Pellor.pdf</source>
        <extracomment>File name of the manual, in the program folder.</extracomment>
        <translation>Pellor.pdf</translation>
    </message>
    <message id="2055">
        <source>Ventor.pdf</source>
        <extracomment>File name of the manual, in the program folder.</extracomment>
        <translation>Ventor.pdf</translation>
    </message>
    <message id="2056">
        <source>Kelvo.pdf</source>
        <extracomment>File name of the manual, in the program folder.</extracomment>
        <translation>Kelvo.pdf</translation>
    </message>
    <message id="2058">
        <source>Tovan &amp;Manual</source>
        <translation>Tovan マニュアル(&amp;M)</translation>
    </message>
    <message id="2059">
        <source>Tovan.pdf</source>
        <extracomment>File name of the manual, in the program folder.</extracomment>
        <translation>Tovan.pdf</translation>
    </message>
    <message id="3000">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="3001">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="3002">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="3003">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="3004">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="3005">
        <source>Service Start/Stop</source>
        <translation>サービスの開始/停止</translation>
    </message>
    <message id="3006">
        <source>Run PellorTester</source>
        <translation>PellorTester の実行</translation>
    </message>
    <message id="3007">
        <source>Run PellorControl</source>
        <translation>PellorControl の実行</translation>
    </message>
    <message id="3008">
        <source>Run PellorLauncher</source>
        <translation>PellorLauncher の実行</translation>
    </message>
    <message id="3009">
        <source>Controller Name</source>
        <translation>コントローラ名</translation>
    </message>
    <message id="3011">
        <source>Controller Name</source>
        <translation>コントローラ名</translation>
    </message>
    <message id="3012">
        <source>Item Name</source>
        <translation>アイテム名</translation>
    </message>
    <message id="3014">
        <source>Item Name</source>
        <translation>アイテム名</translation>
    </message>
    <message id="3015">
        <source>Controller Count</source>
        <translation>コントローラ数</translation>
    </message>
    <message id="3016">
        <source>Item Count</source>
        <translation>アイテム数</translation>
    </message>
    <message id="3017">
        <source> E&amp;ngine</source>
        <translation> エンジン(&amp;N)</translation>
    </message>
    <message id="3018">
        <source> &amp;Controller</source>
        <translation> コントローラ(&amp;C)</translation>
    </message>
    <message id="3019">
        <source> &amp;Item</source>
        <translation> アイテム(&amp;I)</translation>
    </message>
    <message id="3020">
        <source>QuarnVariable</source>
        <translation>QuarnVariable</translation>
    </message>
    <message id="3021">
        <source>ON - Using a QUARN variable | OFF - Using a cache only</source>
        <translation>ON - QUARN 変数を使用 | OFF - キャッシュのみを使用</translation>
    </message>
    <message id="3022">
        <source>&amp;Details...</source>
        <translation>詳細(&amp;D)...</translation>
    </message>
    <message id="3023">
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message id="3024">
        <source>Object Name : </source>
        <translation>オブジェクト名 : </translation>
    </message>
    <message id="3025">
        <source>Class : </source>
        <translation>クラス : </translation>
    </message>
    <message id="3026">
        <source>Variable Name : </source>
        <translation>変数名 : </translation>
    </message>
    <message id="3027">
        <source>Option : </source>
        <translation>オプション : </translation>
    </message>
    <message id="3028">
        <source>[&lt;Controller Name&gt;\]&lt;Item Name&gt; [, ...]</source>
        <translation>[&lt;コントローラ名&gt;\]&lt;アイテム名&gt; [, ...]</translation>
    </message>
    <message id="3029">
        <source>OnChange event : </source>
        <translation>OnChange イベント : </translation>
    </message>
    <message id="3030">
        <source>Attribute : </source>
        <translation>属性 : </translation>
    </message>
    <message id="3031">
        <source>Initialize : </source>
        <translation>初期化 : </translation>
    </message>
    <message id="3032">
        <source>Force to change  : </source>
        <translation>強制変更 : </translation>
    </message>
    <message id="3033">
        <source>Enable VT_EMPTY : </source>
        <translation>VT_EMPTY を許可 : </translation>
    </message>
    <message id="3034">
        <source>Auto History : </source>
        <translation>自動履歴 : </translation>
    </message>
    <message id="3035">
        <source>Description : </source>
        <translation>説明 : </translation>
    </message>
    <message id="3036">
        <source>Link Item : </source>
        <translation>リンクアイテム : </translation>
    </message>
    <message id="3037">
        <source>&amp;Details...</source>
        <translation>詳細(&amp;D)...</translation>
    </message>
    <message id="3038">
        <source>Distribute equally</source>
        <translation>均等に分散</translation>
    </message>
    <message id="3039">
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message id="3040">
        <source>QuarnController</source>
        <translation>QuarnController</translation>
    </message>
    <message id="3041">
        <source>Option : </source>
        <translation>オプション : </translation>
    </message>
    <message id="3042">
        <source>Controller Name : </source>
        <translation>コントローラ名 : </translation>
    </message>
    <message id="3043">
        <source>Machine : </source>
        <translation>マシン : </translation>
    </message>
    <message id="3044">
        <source>Provider Name  : </source>
        <translation>プロバイダ名 : </translation>
    </message>
    <message id="3045">
        <source>Time Stamp : </source>
        <translation>タイムスタンプ : </translation>
    </message>
    <message id="3046">
        <source>Write to Cache : </source>
        <translation>キャッシュへ書き込み : </translation>
    </message>
    <message id="3047">
        <source>Startup : </source>
        <translation>起動時 : </translation>
    </message>
    <message id="3048">
        <source>Auto History : </source>
        <translation>自動履歴 : </translation>
    </message>
    <message id="3049">
        <source>Description : </source>
        <translation>説明 : </translation>
    </message>
    <message id="3050">
        <source>Thread Priority : </source>
        <translation>スレッド優先度 : </translation>
    </message>
    <message id="3051">
        <source>Sampling Rate : </source>
        <translation>サンプリング周期 : </translation>
    </message>
    <message id="3052">
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message id="3053">
        <source>Nimbal Device</source>
        <translation>Nimbal デバイス</translation>
    </message>
    <message id="3054">
        <source>&amp;UPnP...</source>
        <translation>UPnP(&amp;U)...</translation>
    </message>
    <message id="3055">
        <source>Friendly Name : </source>
        <translation>表示名 : </translation>
    </message>
    <message id="3056">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="3057">
        <source>&amp;Database...</source>
        <translation>データベース(&amp;D)...</translation>
    </message>
    <message id="3058">
        <source>Table Type : </source>
        <translation>テーブルの種類 : </translation>
    </message>
    <message id="3059">
        <source>QuarnEngine</source>
        <translation>QuarnEngine</translation>
    </message>
    <message id="3060">
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message id="3061">
        <source>Retry Count  : </source>
        <translation>リトライ回数 : </translation>
    </message>
    <message id="3062">
        <source>Retry Interval (ms)  : </source>
        <translation>リトライ間隔 (ms) : </translation>
    </message>
    <message id="3063">
        <source>Location : </source>
        <translation>場所 : </translation>
    </message>
    <message id="3064">
        <source>Default Controller : </source>
        <translation>既定のコントローラ : </translation>
    </message>
    <message id="3065">
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
    <message id="3066">
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message id="3067">
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message id="3068">
        <source>Variable Enabled</source>
        <translation>変数を有効にする</translation>
    </message>
    <message id="3069">
        <source>Item Name : </source>
        <translation>アイテム名 : </translation>
    </message>
    <message id="3070">
        <source>Class : </source>
        <translation>クラス : </translation>
    </message>
    <message id="3071">
        <source>Variable Name : </source>
        <translation>変数名 : </translation>
    </message>
    <message id="3072">
        <source>Controller Name : </source>
        <translation>コントローラ名 : </translation>
    </message>
    <message id="3073">
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message id="3074">
        <source>Controller Enabled</source>
        <translation>コントローラを有効にする</translation>
    </message>
    <message id="3076">
        <source>Connect Param. : </source>
        <translation>接続パラメータ : </translation>
    </message>
    <message id="3077">
        <source>Sampling Rate : </source>
        <translation>サンプリング周期 : </translation>
    </message>
    <message id="3078">
        <source>Variable Info. : </source>
        <translation>変数情報 : </translation>
    </message>
    <message id="3079">
        <source>Object Name : </source>
        <translation>オブジェクト名 : </translation>
    </message>
    <message id="3080">
        <source>Script : </source>
        <translation>スクリプト : </translation>
    </message>
    <message id="3081">
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message id="4000">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="4001">
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message id="4002">
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message id="4003">
        <source>API</source>
        <translation>API</translation>
    </message>
    <message id="4004">
        <source>RAC</source>
        <translation>RAC</translation>
    </message>
    <message id="4005">
        <source>RAC packet capture</source>
        <translation>RAC パケットキャプチャ</translation>
    </message>
    <message id="4006">
        <source>NOT repeat the same error</source>
        <translation>同じエラーを繰り返し記録しない</translation>
    </message>
    <message id="4007">
        <source>CORBA Server</source>
        <translation>CORBA サーバ</translation>
    </message>
    <message id="4008">
        <source>JNI ( Java Native Interface )</source>
        <translation>JNI ( Java Native Interface )</translation>
    </message>
    <message id="4009">
        <source>DDE Server</source>
        <translation>DDE サーバ</translation>
    </message>
    <message id="4010">
        <source>DCOM Server</source>
        <translation>DCOM サーバ</translation>
    </message>
    <message id="4011">
        <source>Options : </source>
        <translation>オプション : </translation>
    </message>
    <message id="4012">
        <source>RAC Server</source>
        <translation>RAC サーバ</translation>
    </message>
    <message id="4013">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="4014">
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message id="4015">
        <source>EtherOpt : </source>
        <translation>EtherOpt : </translation>
    </message>
    <message id="4016">
        <source>Conn : </source>
        <translation>Conn : </translation>
    </message>
    <message id="4017">
        <source>Timeout : </source>
        <translation>タイムアウト : </translation>
    </message>
    <message id="4018">
        <source>PacketOpt : </source>
        <translation>PacketOpt : </translation>
    </message>
    <message id="4019">
        <source>Process Priority : </source>
        <translation>プロセス優先度 : </translation>
    </message>
    <message id="4020">
        <source>Locale ID : </source>
        <translation>ロケール ID : </translation>
    </message>
    <message id="4021">
        <source>Log Type : </source>
        <translation>ログの種類 : </translation>
    </message>
    <message id="4022">
        <source>File Name : </source>
        <translation>ファイル名 : </translation>
    </message>
    <message id="4023">
        <source>Log Level :</source>
        <translation>ログレベル :</translation>
    </message>
    <message id="4024">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="4025">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="4026">
        <source>OPC UA</source>
        <translation>OPC UA</translation>
    </message>
    <message id="4027">
        <source>Port Number : </source>
        <translation>ポート番号 : </translation>
    </message>
    <message id="4028">
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message id="4029">
        <source>Enable Anonymous logon</source>
        <translation>匿名ログオンを有効にする</translation>
    </message>
    <message id="4030">
        <source>Enable Username/Password logon</source>
        <translation>ユーザー名/パスワードによるログオンを有効にする</translation>
    </message>
    <message id="4031">
        <source>Username : </source>
        <translation>ユーザー名 : </translation>
    </message>
    <message id="4032">
        <source>Password : </source>
        <translation>パスワード : </translation>
    </message>
    <message id="4033">
        <source>Logon setting</source>
        <translation>ログオン設定</translation>
    </message>
    <message id="4034">
        <source>PKI</source>
        <translation>PKI</translation>
    </message>
    <message id="4036">
        <source>Rebuilding</source>
        <translation>再構築</translation>
    </message>
    <message id="4038">
        <source>CoAP</source>
        <translation>CoAP</translation>
    </message>
    <message id="4039">
        <source>CoAP Server</source>
        <translation>CoAP サーバ</translation>
    </message>
    <message id="4040">
        <source>SendRetry : </source>
        <translation>送信リトライ : </translation>
    </message>
    <message id="4041">
        <source>RecvRetry : </source>
        <translation>受信リトライ : </translation>
    </message>
    <message id="4042">
        <source>Next port number</source>
        <extracomment>Tool tip of the up arrow beside the OPC UA port number.</extracomment>
        <translation>次のポート番号</translation>
    </message>
    <message id="4043">
        <source>Previous port number</source>
        <extracomment>Tool tip of the down arrow beside the OPC UA port number.</extracomment>
        <translation>前のポート番号</translation>
    </message>
    <message id="4044">
        <source>Choose Locale</source>
        <extracomment>Tool tip of the button that opens the locale chooser.</extracomment>
        <translation>ロケールの選択</translation>
    </message>
    <message id="4045">
        <source>Choose Log File</source>
        <extracomment>Tool tip of the button that browses for the log file.</extracomment>
        <translation>ログファイルの選択</translation>
    </message>
    <message id="4046">
        <source>RAC Server List</source>
        <extracomment>Name of the list of RAC servers (for screen readers).</extracomment>
        <translation>RAC サーバ一覧</translation>
    </message>
    <message id="4047">
        <source>CoAP Server List</source>
        <extracomment>Name of the list of CoAP servers (for screen readers).</extracomment>
        <translation>CoAP サーバ一覧</translation>
    </message>
    <message id="6000">
        <source>Controller Details [xxx]</source>
        <translation>コントローラ詳細 [xxx]</translation>
    </message>
    <message id="6001">
        <source>Auto Reconnection</source>
        <translation>自動再接続</translation>
    </message>
    <message id="6002">
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message id="6003">
        <source>times error continued</source>
        <translation>回連続エラー時</translation>
    </message>
    <message id="6004">
        <source>Retry Interval  : </source>
        <translation>リトライ間隔 : </translation>
    </message>
    <message id="6005">
        <source>Condition  : </source>
        <translation>条件 : </translation>
    </message>
    <message id="6006">
        <source>Watchdog</source>
        <translation>ウォッチドッグ</translation>
    </message>
    <message id="6007">
        <source>1 to 5</source>
        <translation>1～5</translation>
    </message>
    <message id="6008">
        <source>Action : </source>
        <translation>動作 : </translation>
    </message>
    <message id="6009">
        <source>Counter : </source>
        <translation>カウンタ : </translation>
    </message>
    <message id="6010">
        <source>Trigger </source>
        <translation>トリガ </translation>
    </message>
    <message id="6011">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="6012">
        <source>Parameters :</source>
        <translation>パラメータ :</translation>
    </message>
    <message id="6013">
        <source>File :</source>
        <translation>ファイル :</translation>
    </message>
    <message id="6014">
        <source>Action :</source>
        <translation>動作 :</translation>
    </message>
    <message id="6015">
        <source>Parameters :</source>
        <translation>パラメータ :</translation>
    </message>
    <message id="6016">
        <source>File :</source>
        <translation>ファイル :</translation>
    </message>
    <message id="6017">
        <source>Action :</source>
        <translation>動作 :</translation>
    </message>
    <message id="7000">
        <source>UPnP Device Description</source>
        <translation>UPnP デバイスの説明</translation>
    </message>
    <message id="7001">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="8000">
        <source>Import Export - [**]</source>
        <translation>インポート/エクスポート - [**]</translation>
    </message>
    <message id="8001">
        <source>Cl&amp;ear</source>
        <translation>クリア(&amp;E)</translation>
    </message>
    <message id="8002">
        <source>&amp;Select All</source>
        <translation>すべて選択(&amp;S)</translation>
    </message>
    <message id="8003">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="8004">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="8005">
        <source>Select export items.</source>
        <translation>エクスポートするアイテムを選択してください。</translation>
    </message>
    <message id="20040">
        <source>Import CSV into %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the controller the CSV file was imported into.</extracomment>
        <translation>CSV を %1% にインポート</translation>
    </message>
    <message id="9000">
        <source>Item Details [xxx - yyy]</source>
        <translation>アイテム詳細 [xxx - yyy]</translation>
    </message>
    <message id="9001">
        <source>Allowed Value</source>
        <translation>許容値</translation>
    </message>
    <message id="9002">
        <source>Step. (VT_R4)</source>
        <translation>ステップ (VT_R4)</translation>
    </message>
    <message id="9003">
        <source>Min. (VT_R4)</source>
        <translation>最小 (VT_R4)</translation>
    </message>
    <message id="9004">
        <source>Max. (VT_R4)</source>
        <translation>最大 (VT_R4)</translation>
    </message>
    <message id="9005">
        <source>List : </source>
        <translation>リスト : </translation>
    </message>
    <message id="9006">
        <source>Min-Max-Step : </source>
        <translation>最小-最大-ステップ : </translation>
    </message>
    <message id="9007">
        <source>Default Value : </source>
        <translation>既定値 : </translation>
    </message>
    <message id="9008">
        <source>Misc.</source>
        <translation>その他</translation>
    </message>
    <message id="9009">
        <source>BLOB</source>
        <translation>BLOB</translation>
    </message>
    <message id="9010">
        <source>BLOB Size (VT_I4)</source>
        <translation>BLOB サイズ (VT_I4)</translation>
    </message>
    <message id="9011">
        <source>Extract Linking : </source>
        <translation>リンクの展開 : </translation>
    </message>
    <message id="9012">
        <source>Compare Arrays : </source>
        <translation>配列の比較 : </translation>
    </message>
    <message id="9013">
        <source>EU Unit : </source>
        <translation>工業単位 : </translation>
    </message>
    <message id="9014">
        <source>BLOB : </source>
        <translation>BLOB : </translation>
    </message>
    <message id="9015">
        <source>Data Type : </source>
        <translation>データ型 : </translation>
    </message>
    <message id="9016">
        <source>Data Filtering</source>
        <translation>データフィルタ</translation>
    </message>
    <message id="9017">
        <source>Max (VT_I4)</source>
        <translation>最大 (VT_I4)</translation>
    </message>
    <message id="9018">
        <source>Min. (VT_R4)</source>
        <translation>最小 (VT_R4)</translation>
    </message>
    <message id="9019">
        <source>Max. (VT_R4)</source>
        <translation>最大 (VT_R4)</translation>
    </message>
    <message id="9020">
        <source>Max. (VT_R4)</source>
        <translation>最大 (VT_R4)</translation>
    </message>
    <message id="9021">
        <source>Min. (VT_R4)</source>
        <translation>最小 (VT_R4)</translation>
    </message>
    <message id="9022">
        <source>Chattering : </source>
        <translation>チャタリング : </translation>
    </message>
    <message id="9023">
        <source>Min-Max : </source>
        <translation>最小-最大 : </translation>
    </message>
    <message id="9024">
        <source>Deadband : </source>
        <translation>不感帯 : </translation>
    </message>
    <message id="9025">
        <source>Data Conversion</source>
        <translation>データ変換</translation>
    </message>
    <message id="9026">
        <source>Mask Data (VT_I4)</source>
        <translation>マスクデータ (VT_I4)</translation>
    </message>
    <message id="9027">
        <source>[&lt;Controller Name&gt;\]&lt;Item Name&gt; | #&lt;Numeric&gt;</source>
        <translation>[&lt;コントローラ名&gt;\]&lt;アイテム名&gt; | #&lt;数値&gt;</translation>
    </message>
    <message id="9028">
        <source>Request Type (W) : </source>
        <translation>要求タイプ (W) : </translation>
    </message>
    <message id="9029">
        <source>Request Type (R) : </source>
        <translation>要求タイプ (R) : </translation>
    </message>
    <message id="9030">
        <source>Masking : </source>
        <translation>マスク : </translation>
    </message>
    <message id="9031">
        <source>BCD : </source>
        <translation>BCD : </translation>
    </message>
    <message id="9032">
        <source>Calculation : </source>
        <translation>演算 : </translation>
    </message>
    <message id="9033">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="9034">
        <source>Property of Linked item : </source>
        <translation>リンク先アイテムのプロパティ : </translation>
    </message>
    <message id="10000">
        <source>State</source>
        <extracomment>Title of the progress window.</extracomment>
        <translation>状態</translation>
    </message>
    <message id="10001">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="11000">
        <source>Pellor History</source>
        <translation>Pellor 履歴</translation>
    </message>
    <message id="11001">
        <source>Insert System Info. Record</source>
        <translation>システム情報レコードを挿入</translation>
    </message>
    <message id="11002">
        <source>Auto Switch ( 1 to 2 )</source>
        <translation>自動切り替え ( 1 ～ 2 )</translation>
    </message>
    <message id="11003">
        <source>Table Name : </source>
        <translation>テーブル名 : </translation>
    </message>
    <message id="11004">
        <source>Max Record Count : </source>
        <translation>最大レコード数 : </translation>
    </message>
    <message id="11005">
        <source> ADO Connection Strings </source>
        <translation> ADO 接続文字列 </translation>
    </message>
    <message id="11006">
        <source>Misc. : </source>
        <translation>その他 : </translation>
    </message>
    <message id="11007">
        <source>Extended Properties : </source>
        <translation>拡張プロパティ : </translation>
    </message>
    <message id="11008">
        <source>Password : </source>
        <translation>パスワード : </translation>
    </message>
    <message id="11009">
        <source>User ID : </source>
        <translation>ユーザー ID : </translation>
    </message>
    <message id="11010">
        <source>Initial Catalog : </source>
        <translation>初期カタログ : </translation>
    </message>
    <message id="11011">
        <source>Data Source : </source>
        <translation>データソース : </translation>
    </message>
    <message id="11012">
        <source>OLEDB Provider : </source>
        <translation>OLEDB プロバイダ : </translation>
    </message>
    <message id="11013">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="11014">
        <source>1 - Primary</source>
        <translation>1 - プライマリ</translation>
    </message>
    <message id="11015">
        <source>2 - Secondary</source>
        <translation>2 - セカンダリ</translation>
    </message>
    <message id="11016">
        <source>No Conversion To BSTR</source>
        <translation>BSTR に変換しない</translation>
    </message>
    <message id="11017">
        <source>Blob to file</source>
        <translation>BLOB をファイルへ</translation>
    </message>
    <message id="11018">
        <source>Copy prameters...</source>
        <translation>パラメータのコピー...</translation>
    </message>
    <message id="11019">
        <source>Copy Primary to Secondary</source>
        <translation>プライマリをセカンダリへコピー</translation>
    </message>
    <message id="11020">
        <source>Copy Secondary to Primary</source>
        <translation>セカンダリをプライマリへコピー</translation>
    </message>
    <message id="11021">
        <source>Copy active parameters to clipboard as DB Provider</source>
        <translation>有効なパラメータを DB プロバイダとしてクリップボードへコピー</translation>
    </message>
    <message id="12000">
        <source>Link String :</source>
        <translation>リンク文字列 :</translation>
    </message>
    <message id="12001">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="12002">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="12500">
        <source>Object Option :</source>
        <translation>オブジェクトオプション :</translation>
    </message>
    <message id="12501">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="13000">
        <source>Enter the name of the controller to add.</source>
        <translation>追加するコントローラの名前を入力してください。</translation>
    </message>
    <message id="13001">
        <source>Controller Name : </source>
        <translation>コントローラ名 : </translation>
    </message>
    <message id="13002">
        <source>Choose how the controller is connected.</source>
        <translation>コントローラの接続方法を選択してください。</translation>
    </message>
    <message id="13003">
        <source>&amp;Ethernet</source>
        <translation>イーサネット(&amp;E)</translation>
    </message>
    <message id="13004">
        <source>IP Address : </source>
        <translation>IP アドレス : </translation>
    </message>
    <message id="13005">
        <source>&amp;RS232C</source>
        <translation>RS232C(&amp;R)</translation>
    </message>
    <message id="13006">
        <source>Port No. : </source>
        <translation>ポート番号 : </translation>
    </message>
    <message id="13007">
        <source>Baudrate : </source>
        <translation>ボーレート : </translation>
    </message>
    <message id="13008">
        <source>Parity : </source>
        <translation>パリティ : </translation>
    </message>
    <message id="13009">
        <source>Data Length : </source>
        <translation>データ長 : </translation>
    </message>
    <message id="13010">
        <source>Stop Bit : </source>
        <translation>ストップビット : </translation>
    </message>
    <message id="13011">
        <source>&lt; Back</source>
        <translation>&lt; 戻る</translation>
    </message>
    <message id="13012">
        <source>Next &gt;</source>
        <translation>次へ &gt;</translation>
    </message>
    <message id="13013">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="13014">
        <source>Choose the model of the controller to add.</source>
        <translation>追加するコントローラの機種を選択してください。</translation>
    </message>
    <message id="13015">
        <source>Palisk</source>
        <translation>Palisk</translation>
    </message>
    <message id="13016">
        <source>Tarvik</source>
        <translation>Tarvik</translation>
    </message>
    <message id="13017">
        <source>No serial port is chosen. Connect the controller to a serial port of this computer, or choose Ethernet.</source>
        <translation>シリアルポートが選択されていません。コントローラをこのコンピュータのシリアルポートに接続するか、イーサネットを選択してください。</translation>
    </message>
    <message id="13018">
        <source>IP address, part %1%</source>
        <extracomment>Name of one of the four number fields of an IP address, read out by screen readers.</extracomment>
        <translation>IP アドレス、第 %1% フィールド</translation>
    </message>
    <message id="14000">
        <source>Enter the name of the item to add.</source>
        <translation>追加するアイテムの名前を入力してください。</translation>
    </message>
    <message id="14001">
        <source>Variable Name : </source>
        <translation>変数名 : </translation>
    </message>
    <message id="14002">
        <source>Choose the robot variable that the item reads.</source>
        <translation>アイテムが読み取るロボット変数を選択してください。</translation>
    </message>
    <message id="14003">
        <source>Class : </source>
        <translation>クラス : </translation>
    </message>
    <message id="14004">
        <source>Variable Type : </source>
        <translation>変数タイプ : </translation>
    </message>
    <message id="14005">
        <source>Variable No. : </source>
        <translation>変数番号 : </translation>
    </message>
    <message id="14006">
        <source>Task Name : </source>
        <translation>タスク名 : </translation>
    </message>
    <message id="14007">
        <source>Program Name : </source>
        <translation>プログラム名 : </translation>
    </message>
    <message id="14008">
        <source>Input the program name.</source>
        <translation>プログラム名を入力してください。</translation>
    </message>
    <message id="14009">
        <source>Input the program file name.</source>
        <translation>プログラムファイル名を入力してください。</translation>
    </message>
    <message id="15000">
        <source>Script [%1%]</source>
        <extracomment>Window title. %1%: controller name.</extracomment>
        <translation>スクリプト [%1%]</translation>
    </message>
    <message id="15001">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="15002">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="15003">
        <source>Not Safe-mode</source>
        <translation>非セーフモード</translation>
    </message>
    <message id="15004">
        <source>Insert Comment</source>
        <translation>コメントを挿入</translation>
    </message>
    <message id="15005">
        <source>Remove Comment</source>
        <translation>コメントを解除</translation>
    </message>
    <message id="15006">
        <source>Insert Comment</source>
        <translation>コメントを挿入</translation>
    </message>
    <message id="15007">
        <source>Remove Comment</source>
        <translation>コメントを解除</translation>
    </message>
    <message id="16000">
        <source>Locales</source>
        <translation>ロケール</translation>
    </message>
    <message id="16001">
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message id="16002">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="16003">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="16004">
        <source>ID (Decimal)</source>
        <translation>ID (10 進)</translation>
    </message>
    <message id="16005">
        <source>ID (Hex)</source>
        <translation>ID (16 進)</translation>
    </message>
    <message id="16006">
        <source>User Default</source>
        <translation>ユーザーの既定</translation>
    </message>
    <message id="20000">
        <source>&amp;Undo</source>
        <extracomment>Edit menu and tree pop-up: takes back the last edit; the name of the edit follows.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message id="20001">
        <source>&amp;Redo</source>
        <extracomment>Edit menu and tree pop-up: does the edit taken back again; the name of the edit follows.</extracomment>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message id="20003">
        <source>The new name cannot contain the character %1%.</source>
        <extracomment>Rename: the name holds a comma (%1%).</extracomment>
        <translation>新しい名前に文字 %1% は使用できません。</translation>
    </message>
    <message id="20004">
        <source>A group name cannot contain the character %1%.</source>
        <extracomment>Add or rename a group: the name holds %1% (]), which ends a group name in its items' names.</extracomment>
        <translation>グループ名に文字 %1% は使用できません。</translation>
    </message>
    <message id="20005">
        <source>The clipboard holds no controller or item that can be pasted (%1%).</source>
        <extracomment>Paste: what the clipboard holds in the editor's formats cannot be read; %1% says why.</extracomment>
        <translation>クリップボードに貼り付け可能なコントローラまたはアイテムがありません (%1%)。</translation>
    </message>
    <message id="20006">
        <source>The file %1% holds no controller that can be imported.</source>
        <extracomment>Import: the chosen file is not an exported controller (not XML, or other content).</extracomment>
        <translation>ファイル %1% にはインポート可能なコントローラがありません。</translation>
    </message>
    <message id="20007">
        <source>The clipboard cannot take this text: %1%</source>
        <extracomment>Copy: the text cannot be put on the clipboard; %1% says why.</extracomment>
        <translation>このテキストはクリップボードに入れられません: %1%</translation>
    </message>
    <message id="20008">
        <source>The controller could not be exported: %1%</source>
        <extracomment>Export: the file could not be written; %1% says why.</extracomment>
        <translation>コントローラをエクスポートできませんでした: %1%</translation>
    </message>
    <message id="20010">
        <source>Add Controller %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the new name.</extracomment>
        <translation>コントローラ %1% の追加</translation>
    </message>
    <message id="20011">
        <source>Add Item %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the new name.</extracomment>
        <translation>アイテム %1% の追加</translation>
    </message>
    <message id="20012">
        <source>Add Array Item %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the new name.</extracomment>
        <translation>配列アイテム %1% の追加</translation>
    </message>
    <message id="20013">
        <source>Add Alias Controller %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the new name.</extracomment>
        <translation>エイリアスコントローラ %1% の追加</translation>
    </message>
    <message id="20014">
        <source>Add Alias Item %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the new name.</extracomment>
        <translation>エイリアスアイテム %1% の追加</translation>
    </message>
    <message id="20015">
        <source>Add Group %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the new name.</extracomment>
        <translation>グループ %1% の追加</translation>
    </message>
    <message id="20016">
        <source>Rename %1% to %2%</source>
        <extracomment>Name of an edit in the undo history; %1% is the old name, %2% the new one.</extracomment>
        <translation>%1% の名前を %2% に変更</translation>
    </message>
    <message id="20017">
        <source>Delete %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the name of what was deleted.</extracomment>
        <translation>%1% の削除</translation>
    </message>
    <message id="20018">
        <source>Sort %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the node whose children were sorted.</extracomment>
        <translation>%1% の並べ替え</translation>
    </message>
    <message id="20019">
        <source>Paste %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the name of what was pasted.</extracomment>
        <translation>%1% の貼り付け</translation>
    </message>
    <message id="20020">
        <source>Import %1%</source>
        <extracomment>Name of an edit in the undo history; %1% is the name of the imported controller.</extracomment>
        <translation>%1% のインポート</translation>
    </message>
    <message id="20021">
        <source>Edit %1%</source>
        <extracomment>Name of an edit in the undo history: fields of a node changed on the property pages or in a dialog; %1% is the node's name.</extracomment>
        <translation>%1% の編集</translation>
    </message>
    <message id="20022">
        <source>Configuration tree</source>
        <extracomment>Name of the tree of controllers, groups and items, as screen readers say it.</extracomment>
        <translation>構成ツリー</translation>
    </message>
    <message id="20023">
        <source>Property pages</source>
        <extracomment>Name of the tabbed pages beside the tree, as screen readers say it.</extracomment>
        <translation>プロパティページ</translation>
    </message>
    <message id="20300">
        <source>Compare &amp;With...</source>
        <extracomment>File menu: compares the open configuration with another document and lists the differences.</extracomment>
        <translation>別の構成と比較(&amp;W)...</translation>
    </message>
    <message id="20301">
        <source>Compare with Sa&amp;ved Version</source>
        <extracomment>File menu: lists what differs between the open configuration and the document as last saved, that is what Save would change.</extracomment>
        <translation>保存済みバージョンと比較(&amp;V)</translation>
    </message>
    <message id="20302">
        <source>Compare With</source>
        <extracomment>Title of the open dialog that chooses the document to compare with.</extracomment>
        <translation>比較対象を開く</translation>
    </message>
    <message id="20303">
        <source>Differences</source>
        <extracomment>Title of the dock that lists the differences of a comparison.</extracomment>
        <translation>相違点</translation>
    </message>
    <message id="20304">
        <source>No differences from %1%.</source>
        <extracomment>Comparison summary: the open configuration is the same as the document %1%.</extracomment>
        <translation>%1% との相違はありません。</translation>
    </message>
    <message id="20305">
        <source>%1% differences from %2%: added (+), removed (-) and changed (~) nodes.</source>
        <extracomment>Comparison summary: %1% is the number of differences, %2% the document compared with.</extracomment>
        <translation>%2% との相違 %1% 件: 追加 (+)、削除 (-)、変更 (~) されたノード。</translation>
    </message>
    <message id="20306">
        <source>The document %1% cannot be compared: it could not be read.

%2%</source>
        <extracomment>Message: the document chosen for a comparison could not be read; %2% says why.</extracomment>
        <translation>ドキュメント %1% を読み込めなかったため、比較できません。

%2%</translation>
    </message>
    <message id="20307">
        <source>Node or field</source>
        <extracomment>Differences list: first column header.</extracomment>
        <translation>ノードまたはフィールド</translation>
    </message>
    <message id="20308">
        <source>Other document</source>
        <extracomment>Differences list: the value in the document compared with.</extracomment>
        <translation>比較先ドキュメント</translation>
    </message>
    <message id="20309">
        <source>Open configuration</source>
        <extracomment>Differences list: the value in the open configuration.</extracomment>
        <translation>構成を開く</translation>
    </message>
    <message id="20310">
        <source>added</source>
        <extracomment>Differences list: the node is only in the open configuration.</extracomment>
        <translation>追加</translation>
    </message>
    <message id="20311">
        <source>removed</source>
        <extracomment>Differences list: the node is only in the document compared with.</extracomment>
        <translation>削除</translation>
    </message>
    <message id="20312">
        <source>changed</source>
        <extracomment>Differences list: the node has fields whose values differ.</extracomment>
        <translation>変更</translation>
    </message>
    <message id="20313">
        <source>The configuration has not been saved yet: there is no saved version to compare with.</source>
        <extracomment>Message: Compare with Saved Version before the document was ever saved.</extracomment>
        <translation>構成はまだ保存されていないため、比較できる保存済みバージョンがありません。</translation>
    </message>
    <message id="20314">
        <source>List of differences</source>
        <extracomment>Name of the differences list, as screen readers say it.</extracomment>
        <translation>相違点の一覧</translation>
    </message>
    <message id="20315">
        <source>No differences from the saved version %1%: Save would change nothing in the configuration.</source>
        <extracomment>Comparison summary for Compare with Saved Version; %1% is the file.</extracomment>
        <translation>保存済みバージョン %1% との相違はありません: 保存しても構成は変わりません。</translation>
    </message>
    <message id="20316">
        <source>%1% differences from the saved version %2%: Save would store them.</source>
        <extracomment>Comparison summary for Compare with Saved Version; %1% is the number of differences, %2% the file.</extracomment>
        <translation>保存済みバージョン %2% との相違 %1% 件: 保存するとこれらが保存されます。</translation>
    </message>
    <message id="20080">
        <source>%1% is not installed: no program at %2%.</source>
        <extracomment>A companion tool or the server cannot be started because its file is missing; %1% is its name, %2% the path where it was looked for.</extracomment>
        <translation>%1% はインストールされていません: %2% にプログラムがありません。</translation>
    </message>
    <message id="20081">
        <source>%1% is not installed: no program of that name was found in the folders of PATH.</source>
        <extracomment>A command line names a program without a folder and none of the folders of the PATH variable holds it; %1% is the name.</extracomment>
        <translation>%1% はインストールされていません: PATH のフォルダにその名前のプログラムが見つかりません。</translation>
    </message>
    <message id="20082">
        <source>%1% cannot be started: %2% is a folder, not a program.</source>
        <extracomment>The path of a companion tool or the server names a folder; %1% is the name, %2% the path.</extracomment>
        <translation>%1% を起動できません: %2% はフォルダで、プログラムではありません。</translation>
    </message>
    <message id="20083">
        <source>%1% cannot be started: %2% is not marked as a program that may be run (check its permissions).</source>
        <extracomment>The file is there but lacks the permission to be run; %1% is the name, %2% the path.</extracomment>
        <translation>%1% を起動できません: %2% に実行の許可がありません (アクセス許可を確認してください)。</translation>
    </message>
    <message id="20084">
        <source>%1% cannot be started: %2% needs a program that is not installed (the interpreter or loader it names).</source>
        <extracomment>The file is there and may be run, but what it is to be run with is missing; %1% is the name, %2% the path.</extracomment>
        <translation>%1% を起動できません: %2% が必要とするプログラム (指定されたインタープリタまたはローダ) がインストールされていません。</translation>
    </message>
    <message id="20085">
        <source>%1% could not be started from %2%: %3%</source>
        <extracomment>Any other reason why a program could not be started; %1% is the name, %2% the path, %3% the system's reason.</extracomment>
        <translation>%1% を %2% から起動できませんでした: %3%</translation>
    </message>
    <message id="20200">
        <source>The name %1% holds the character %2%, which names must not hold.</source>
        <extracomment>Problem: a node's name breaks the name rules; %2% is the refused character.</extracomment>
        <translation>名前 %1% に使用できない文字 %2% が含まれています。</translation>
    </message>
    <message id="20201">
        <source>The name %1% reads as a number, which names must not.</source>
        <extracomment>Problem: a node's name is a number (12, 1.5, &amp;H1F).</extracomment>
        <translation>名前 %1% は数値として読めるため、名前に使用できません。</translation>
    </message>
    <message id="20202">
        <source>The group name %1% holds &quot;]&quot;, which ends a group name in its items' names.</source>
        <extracomment>Problem: a group's name holds a closing bracket.</extracomment>
        <translation>グループ名 %1% に &quot;]&quot; が含まれています。アイテム名ではこの文字でグループ名が終わります。</translation>
    </message>
    <message id="20203">
        <source>The name %1% differs only in letter case from its sibling %2%.</source>
        <extracomment>Problem (warning): two nodes beside each other are named alike but for letter case.</extracomment>
        <translation>名前 %1% は隣の %2% と大文字・小文字だけが異なります。</translation>
    </message>
    <message id="20204">
        <source>The key %1% is not the node's place in the tree (%2%).</source>
        <extracomment>Problem: a node's key (hand-edited document) is not its path; %2% is the key it should have.</extracomment>
        <translation>キー %1% がツリー上の位置 (%2%) と一致しません。</translation>
    </message>
    <message id="20205">
        <source>Link item %1% names the controller %2%, which is not in the configuration.</source>
        <extracomment>Problem: an entry of an item's link list names a missing controller.</extracomment>
        <translation>リンクアイテム %1% のコントローラ %2% は構成にありません。</translation>
    </message>
    <message id="20206">
        <source>Link item %1% names no item.</source>
        <extracomment>Problem: an entry of an item's link list names an item that is not there (deleted or renamed).</extracomment>
        <translation>リンクアイテム %1% に該当するアイテムがありません。</translation>
    </message>
    <message id="20207">
        <source>Link item %1% is an alias item, which cannot be linked to.</source>
        <extracomment>Problem: an entry of an item's link list names an alias item.</extracomment>
        <translation>リンクアイテム %1% はエイリアスアイテムのため、リンクできません。</translation>
    </message>
    <message id="20208">
        <source>Link item %1% is the item itself.</source>
        <extracomment>Problem (warning): an item links to itself.</extracomment>
        <translation>リンクアイテム %1% はこのアイテム自身です。</translation>
    </message>
    <message id="20209">
        <source>The trigger item %1% is not an item of this controller.</source>
        <extracomment>Problem: a controller that uses triggers names an item it does not have.</extracomment>
        <translation>トリガアイテム %1% はこのコントローラのアイテムではありません。</translation>
    </message>
    <message id="20210">
        <source>The default controller %1% is not in the configuration.</source>
        <extracomment>Problem: the workspace's default controller was deleted or renamed.</extracomment>
        <translation>既定のコントローラ %1% は構成にありません。</translation>
    </message>
    <message id="20211">
        <source>The sampling rate %1% is negative.</source>
        <extracomment>Problem: a controller's sampling rate is below 0 ms.</extracomment>
        <translation>サンプリング周期 %1% が負の値です。</translation>
    </message>
    <message id="20212">
        <source>The retry interval %1% is negative.</source>
        <extracomment>Problem: the workspace's retry interval is below 0 ms.</extracomment>
        <translation>リトライ間隔 %1% が負の値です。</translation>
    </message>
    <message id="20213">
        <source>Only alias items belong to the alias controller %1%.</source>
        <extracomment>Problem: an item that is not an alias item is under an alias controller.</extracomment>
        <translation>エイリアスコントローラ %1% に置けるのはエイリアスアイテムだけです。</translation>
    </message>
    <message id="20214">
        <source>error</source>
        <extracomment>Problem severity, as plrtool check prints it before the node.</extracomment>
        <translation>エラー</translation>
    </message>
    <message id="20215">
        <source>warning</source>
        <extracomment>Problem severity, as plrtool check prints it before the node.</extracomment>
        <translation>警告</translation>
    </message>
    <message id="20216">
        <source>Problems</source>
        <extracomment>Title of the dock that lists the configuration's problems.</extracomment>
        <translation>問題</translation>
    </message>
    <message id="20217">
        <source>Severity</source>
        <extracomment>Problems list: column of error or warning.</extracomment>
        <translation>重大度</translation>
    </message>
    <message id="20218">
        <source>Node</source>
        <extracomment>Problems list: column of the node the problem is on.</extracomment>
        <translation>ノード</translation>
    </message>
    <message id="20219">
        <source>Problem</source>
        <extracomment>Problems list: column of what is wrong.</extracomment>
        <translation>問題点</translation>
    </message>
    <message id="20220">
        <source>List of problems</source>
        <extracomment>Name of the problems list, as screen readers say it.</extracomment>
        <translation>問題の一覧</translation>
    </message>
    <message id="20221">
        <source>%1% errors, %2% warnings</source>
        <extracomment>Problems dock and status bar: the numbers of errors (%1%) and warnings (%2%) in the configuration.</extracomment>
        <translation>エラー %1% 件、警告 %2% 件</translation>
    </message>
    <message id="20222">
        <source>Saved with %1% errors: see the Problems list.</source>
        <extracomment>Status bar after a save of a configuration that has errors; %1% is their number.</extracomment>
        <translation>エラー %1% 件のまま保存しました: 問題の一覧を確認してください。</translation>
    </message>
    <message id="20060">
        <source>A text can be at most %1% bytes long (in UTF-8) to be stored in a configuration document. This change is not taken.</source>
        <extracomment>A text box refused a paste or key that would make its text longer than a document can hold; %1% is the limit.</extracomment>
        <translation>構成ドキュメントに保存できるテキストは UTF-8 で最大 %1% バイトです。この変更は反映されません。</translation>
    </message>
    <message id="20061">
        <source>The changes to %1% are not stored: one of its texts is longer than the %2% bytes (in UTF-8) a configuration document can hold. Shorten it and try again.</source>
        <extracomment>Writing back the property pages or a dialog refused a text; %1% is the node's name, %2% the limit.</extracomment>
        <translation>%1% の変更は保存されません: テキストの 1 つが構成ドキュメントに保存できる %2% バイト (UTF-8) を超えています。短くしてからもう一度実行してください。</translation>
    </message>
    <message id="20062">
        <source>The connection string would be longer than the %1% bytes (in UTF-8) a configuration document can hold. Shorten its parameters.</source>
        <extracomment>History database window, OK: the connection string built from the boxes is too long; %1% is the limit.</extracomment>
        <translation>接続文字列が構成ドキュメントに保存できる %1% バイト (UTF-8) を超えます。パラメータを短くしてください。</translation>
    </message>
    <message id="20223">
        <source>The connection parameter %1% of this robot controller cannot be read: the robot page would put a new controller's connection in its place.</source>
        <extracomment>Problem (warning): a robot controller's parameter string is not Conn=eth:, Conn=com: or Server= as its model needs.</extracomment>
        <translation>このロボットコントローラの接続パラメータ %1% を読み取れません: ロボットページは新しいコントローラの接続で置き換えます。</translation>
    </message>
    <message id="20224">
        <source>The robot variable %1% is not a variable of class %2% of this controller's model: the robot variable page cannot show it.</source>
        <extracomment>Problem (warning): a robot controller's item names a variable its catalogue does not know for its class.</extracomment>
        <translation>ロボット変数 %1% はこのコントローラの機種のクラス %2% の変数ではありません: ロボット変数ページに表示できません。</translation>
    </message>
    <message id="20400">
        <source>Fill Series</source>
        <extracomment>Fill Series window: title.</extracomment>
        <translation>連続データの入力</translation>
    </message>
    <message id="20401">
        <source>&amp;Field : </source>
        <extracomment>Fill Series window: the field the series goes into.</extracomment>
        <translation>フィールド(&amp;F) : </translation>
    </message>
    <message id="20402">
        <source>&amp;Pattern : </source>
        <extracomment>Fill Series window: the pattern box.</extracomment>
        <translation>パターン(&amp;P) : </translation>
    </message>
    <message id="20403">
        <source>First value : </source>
        <extracomment>Fill Series and Clone windows: preview of the first value.</extracomment>
        <translation>最初の値 : </translation>
    </message>
    <message id="20404">
        <source>Last value : </source>
        <extracomment>Fill Series and Clone windows: preview of the last value.</extracomment>
        <translation>最後の値 : </translation>
    </message>
    <message id="20405">
        <source>OK</source>
        <extracomment>Fill Series and Clone windows: OK button.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="20406">
        <source>Cancel</source>
        <extracomment>Fill Series and Clone windows: Cancel button.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message id="20407">
        <source>Write {start}, {start+step} or {start+step:digits} where the number goes: D{100}, D{100+2}, Line {1:03}. {{ and }} stand for the braces themselves.</source>
        <extracomment>Fill Series window: tool tip of the pattern box. The words in braces may be translated; the examples stay as they are.</extracomment>
        <translation>番号を入れる位置に {開始}, {開始+増分} または {開始+増分:桁数} と書きます: D{100}, D{100+2}, Line {1:03}。{{ と }} は波かっこそのものを表します。</translation>
    </message>
    <message id="20408">
        <source>%1% items are filled in tree order.</source>
        <extracomment>Fill Series window: what OK does; %1% is the number of items.</extracomment>
        <translation>%1% 個のアイテムにツリーの順に入力します。</translation>
    </message>
    <message id="20409">
        <source>Fill Series in %1% items</source>
        <extracomment>Undo step name (after Undo/Redo); %1% is the number of items.</extracomment>
        <translation>%1% 個のアイテムに連続データを入力</translation>
    </message>
    <message id="20410">
        <source>Edit %1% items</source>
        <extracomment>Undo step name (after Undo/Redo) of a change to several items; %1% is their number.</extracomment>
        <translation>%1% 個のアイテムを編集</translation>
    </message>
    <message id="20411">
        <source>Clone %1% ×%2%</source>
        <extracomment>Undo step name (after Undo/Redo); %1% is the item, %2% the number of copies.</extracomment>
        <translation>%1% を複製 ×%2%</translation>
    </message>
    <message id="20412">
        <source>The pattern needs a number field such as {1}.</source>
        <extracomment>Fill Series window: pattern without a number field.</extracomment>
        <translation>パターンには {1} のような番号フィールドが必要です。</translation>
    </message>
    <message id="20413">
        <source>The pattern can hold only one number field.</source>
        <extracomment>Fill Series window: pattern with two number fields.</extracomment>
        <translation>番号フィールドは 1 つだけ書けます。</translation>
    </message>
    <message id="20414">
        <source>A { has no closing }.</source>
        <extracomment>Fill Series window: unclosed number field.</extracomment>
        <translation>{ に対応する } がありません。</translation>
    </message>
    <message id="20415">
        <source>A } has no opening { (write }} for the brace itself).</source>
        <extracomment>Fill Series window: stray closing brace.</extracomment>
        <translation>} に対応する { がありません (波かっこそのものは }} と書きます)。</translation>
    </message>
    <message id="20416">
        <source>A number field is written {start}, {start+step}, {start-step} or {start+step:digits}.</source>
        <extracomment>Fill Series window: malformed number field.</extracomment>
        <translation>番号フィールドは {開始}, {開始+増分}, {開始-増分} または {開始+増分:桁数} と書きます。</translation>
    </message>
    <message id="20417">
        <source>The start and the step must lie between -2147483648 and 2147483647.</source>
        <extracomment>Fill Series window: number too large.</extracomment>
        <translation>開始と増分は -2147483648 から 2147483647 の範囲で指定してください。</translation>
    </message>
    <message id="20418">
        <source>At most 32 digits can be filled with zeros.</source>
        <extracomment>Fill Series window: padding width too large.</extracomment>
        <translation>ゼロで埋められる桁数は 32 までです。</translation>
    </message>
    <message id="20419">
        <source>The number for %1% would leave the range -2147483648 to 2147483647. Nothing is filled.</source>
        <extracomment>Fill Series refused; %1% is the first item concerned.</extracomment>
        <translation>%1% の番号が -2147483648 から 2147483647 の範囲を超えます。何も入力されません。</translation>
    </message>
    <message id="20420">
        <source>%1% would get a text longer than a configuration document can hold. Nothing is filled.</source>
        <extracomment>Fill Series refused; %1% is the first item concerned.</extracomment>
        <translation>%1% の値が構成ドキュメントに保存できる長さを超えます。何も入力されません。</translation>
    </message>
    <message id="20421">
        <source>%1% would get %2%, which holds a control character. Nothing is filled.</source>
        <extracomment>Fill Series refused; %1% is the first item concerned, %2% its value.</extracomment>
        <translation>%1% の値 %2% に制御文字が含まれます。何も入力されません。</translation>
    </message>
    <message id="20422">
        <source>%1% would get the link %2%, which names a controller or item by a name none can have. Nothing is filled.</source>
        <extracomment>Fill Series refused; %1% is the first item concerned, %2% its value.</extracomment>
        <translation>%1% のリンク %2% は、コントローラまたはアイテムに付けられない名前を指しています。何も入力されません。</translation>
    </message>
    <message id="20423">
        <source>%1% would get the link %2%, which names the item itself. Nothing is filled.</source>
        <extracomment>Fill Series refused; %1% is the first item concerned, %2% its value.</extracomment>
        <translation>%1% のリンク %2% はそのアイテム自身を指しています。何も入力されません。</translation>
    </message>
    <message id="20424">
        <source>Clone %1%</source>
        <extracomment>Clone window: title; %1% is the item.</extracomment>
        <translation>%1% の複製</translation>
    </message>
    <message id="20425">
        <source>Number of &amp;copies : </source>
        <extracomment>Clone window: how many copies.</extracomment>
        <translation>複製の数(&amp;C) : </translation>
    </message>
    <message id="20426">
        <source>&amp;Step : </source>
        <extracomment>Clone window: how much the number in the names grows from copy to copy.</extracomment>
        <translation>増分(&amp;S) : </translation>
    </message>
    <message id="20427">
        <source>Names : </source>
        <extracomment>Clone window: preview of the copies' names.</extracomment>
        <translation>名前 : </translation>
    </message>
    <message id="20428">
        <source>Variable names : </source>
        <extracomment>Clone window: preview of the copies' variable names.</extracomment>
        <translation>変数名 : </translation>
    </message>
    <message id="20429">
        <source>%1% … %2%</source>
        <extracomment>Clone window: the first and the last of the copies' names.</extracomment>
        <translation>%1% … %2%</translation>
    </message>
    <message id="20430">
        <source>The copies come right after %1%.</source>
        <extracomment>Clone window: where the copies go; %1% is the item.</extracomment>
        <translation>複製は %1% のすぐ後ろに追加されます。</translation>
    </message>
    <message id="20431">
        <source>%1% is in use already: a copy would get that name. Nothing is added.</source>
        <extracomment>Clone refused; %1% is the name that clashes.</extracomment>
        <translation>%1% はすでに使われています: 複製にこの名前が付きます。何も追加されません。</translation>
    </message>
    <message id="20432">
        <source>The number in the name would grow beyond 18 digits. Nothing is added.</source>
        <extracomment>Clone refused: the number in a name would be too long.</extracomment>
        <translation>名前の番号が 18 桁を超えます。何も追加されません。</translation>
    </message>
    <message id="20433">
        <source>Only an item can be cloned.</source>
        <extracomment>Clone refused: the node is not an item.</extracomment>
        <translation>複製できるのはアイテムだけです。</translation>
    </message>
    <message id="20434">
        <source>Choose from 1 to 10000 copies and a step from 1 to 1000000.</source>
        <extracomment>Clone refused: count or step out of range.</extracomment>
        <translation>複製の数は 1 から 10000、増分は 1 から 1000000 の範囲で指定してください。</translation>
    </message>
    <message id="20435">
        <source>Variable Name</source>
        <extracomment>Fill Series window: field list entry.</extracomment>
        <translation>変数名</translation>
    </message>
    <message id="20436">
        <source>Description</source>
        <extracomment>Fill Series window: field list entry.</extracomment>
        <translation>説明</translation>
    </message>
    <message id="20437">
        <source>Link Item</source>
        <extracomment>Fill Series window: field list entry.</extracomment>
        <translation>リンクアイテム</translation>
    </message>
    <message id="20438">
        <source>EU Unit</source>
        <extracomment>Fill Series window: field list entry.</extracomment>
        <translation>工業単位</translation>
    </message>
    <message id="20440">
        <source>&amp;Fill Series...</source>
        <extracomment>Edit menu: fills a field of the selected items with a numbered series.</extracomment>
        <translation>連続データの入力(&amp;F)...</translation>
    </message>
    <message id="20441">
        <source>C&amp;lone...</source>
        <extracomment>Edit menu: adds numbered copies of the selected item.</extracomment>
        <translation>複製(&amp;L)...</translation>
    </message>
    <message id="20442">
        <source>%1% items selected</source>
        <extracomment>Status bar: several items are selected in the tree; %1% is their number.</extracomment>
        <translation>%1% 個のアイテムを選択</translation>
    </message>
    <message id="20443">
        <source>(mixed)</source>
        <extracomment>Item page with several items selected: the placeholder of a box whose value differs between them.</extracomment>
        <translation>(混在)</translation>
    </message>
    <message id="20444">
        <source>A changed field holds a value these items cannot take. Nothing is changed.</source>
        <extracomment>Message: the item page shows several items and a field the user changed holds a value that cannot be stored (too long, outside its list).</extracomment>
        <translation>変更したフィールドの値はこれらのアイテムに設定できません。何も変更されません。</translation>
    </message>
    <message id="20445">
        <source>Delete %1% items</source>
        <extracomment>History: the step that deleted several selected items at once; %1% is how many.</extracomment>
        <translation>%1% 個のアイテムを削除</translation>
    </message>
    <message id="20446">
        <source>the %1% items selected</source>
        <extracomment>References dock with several items selected: stands for the items in "%2% references to %1%" and "Nothing refers to %1%."; %1% is how many.</extracomment>
        <translation>選択した %1% 個のアイテム</translation>
    </message>
    <message id="20447">
        <source>Paste %1% items</source>
        <extracomment>History: the step that pasted several items copied together; %1% is how many.</extracomment>
        <translation>%1% 個のアイテムの貼り付け</translation>
    </message>
    <message id="20500">
        <source>The file %1% does not exist.</source>
        <extracomment>Message: a file handed to the running editor (double-clicked, or given on the command line) does not exist; %1% is its path.</extracomment>
        <translation>ファイル %1% は存在しません。</translation>
    </message>
    <message id="20501">
        <source>%1% was not opened: the %2% that is already running did not take it. Close that window and open the file again.</source>
        <extracomment>Message of a second start: the editor already running the variant did not answer; %1% is the file, %2% the program and variant (PellorConfig [OPC]).</extracomment>
        <translation>%1% は開かれませんでした: すでに実行中の %2% が受け取りませんでした。そのウィンドウを閉じてから、もう一度ファイルを開いてください。</translation>
    </message>
    <message id="20502">
        <source>The file %1% was not opened.</source>
        <extracomment>Message: a file handed to the running editor was not opened because the changes could not be saved or the pages could not be stored; %1% is its path.</extracomment>
        <translation>ファイル %1% は開かれませんでした。</translation>
    </message>
    <message id="20100">
        <source>&amp;Find...</source>
        <extracomment>Edit menu (Ctrl+F): puts the focus in the filter box above the tree.</extracomment>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message id="20101">
        <source>Find &amp;Next</source>
        <extracomment>Edit menu (F3): selects the next item the filter finds, in tree order.</extracomment>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message id="20102">
        <source>Find Pre&amp;vious</source>
        <extracomment>Edit menu (Shift+F3): selects the previous item the filter finds.</extracomment>
        <translation>前を検索(&amp;V)</translation>
    </message>
    <message id="20103">
        <source>Find Refer&amp;ences</source>
        <extracomment>Edit menu and tree pop-up: lists the items and controllers that refer to the selected item.</extracomment>
        <translation>参照を検索(&amp;E)</translation>
    </message>
    <message id="20104">
        <source>Rep&amp;lace...</source>
        <extracomment>Edit menu (Ctrl+H): replaces a text in one field of the items the filter finds.</extracomment>
        <translation>置換(&amp;L)...</translation>
    </message>
    <message id="20105">
        <source>Filter</source>
        <extracomment>Accessible name of the filter box above the tree.</extracomment>
        <translation>フィルタ</translation>
    </message>
    <message id="20106">
        <source>Filter items</source>
        <extracomment>Placeholder text of the filter box above the tree.</extracomment>
        <translation>アイテムを絞り込み</translation>
    </message>
    <message id="20107">
        <source>Field to filter by</source>
        <extracomment>Accessible name of the field chooser beside the filter box.</extracomment>
        <translation>絞り込むフィールド</translation>
    </message>
    <message id="20108">
        <source>Any</source>
        <extracomment>Field chooser of the filter: every field below.</extracomment>
        <translation>すべて</translation>
    </message>
    <message id="20109">
        <source>Name</source>
        <extracomment>Field chooser of the filter: the item's name.</extracomment>
        <translation>名前</translation>
    </message>
    <message id="20110">
        <source>Variable Name</source>
        <extracomment>Field chooser of the filter and Replace window: the item's variable name.</extracomment>
        <translation>変数名</translation>
    </message>
    <message id="20111">
        <source>Description</source>
        <extracomment>Field chooser of the filter and Replace window: the item's description.</extracomment>
        <translation>説明</translation>
    </message>
    <message id="20112">
        <source>Link Item</source>
        <extracomment>Field chooser of the filter and Replace window, References list: the item's link list.</extracomment>
        <translation>リンクアイテム</translation>
    </message>
    <message id="20113">
        <source>EU Unit</source>
        <extracomment>Field chooser of the filter and Replace window: the item's engineering unit.</extracomment>
        <translation>工業単位</translation>
    </message>
    <message id="20114">
        <source>%1% of %2% items</source>
        <extracomment>Below the filter box: how many items match (%1%) of all items (%2%).</extracomment>
        <translation>%2% 個中 %1% 個のアイテム</translation>
    </message>
    <message id="20115">
        <source>Continued from the top.</source>
        <extracomment>Below the filter box: Find Next went past the last match and goes on from the first.</extracomment>
        <translation>先頭から続けて検索しました。</translation>
    </message>
    <message id="20116">
        <source>Continued from the bottom.</source>
        <extracomment>Below the filter box: Find Previous went past the first match and goes on from the last.</extracomment>
        <translation>末尾から続けて検索しました。</translation>
    </message>
    <message id="20117">
        <source>No item matches.</source>
        <extracomment>Below the filter box: the filter finds nothing.</extracomment>
        <translation>一致するアイテムはありません。</translation>
    </message>
    <message id="20118">
        <source>References</source>
        <extracomment>Title of the dock that lists what refers to an item.</extracomment>
        <translation>参照</translation>
    </message>
    <message id="20119">
        <source>%2% references to %1%</source>
        <extracomment>References dock: %1% is the item (controller\item), %2% the number of references listed.</extracomment>
        <translation>%1% への参照: %2% 件</translation>
    </message>
    <message id="20120">
        <source>Nothing refers to %1%.</source>
        <extracomment>References dock: no item links to the item %1% and no trigger watches it.</extracomment>
        <translation>%1% を参照しているものはありません。</translation>
    </message>
    <message id="20121">
        <source>Trigger</source>
        <extracomment>References dock: the reference is a controller's trigger.</extracomment>
        <translation>トリガ</translation>
    </message>
    <message id="20122">
        <source>Reference list</source>
        <extracomment>Accessible name of the list in the References dock.</extracomment>
        <translation>参照の一覧</translation>
    </message>
    <message id="20123">
        <source>Replace</source>
        <extracomment>Title of the Replace window.</extracomment>
        <translation>置換</translation>
    </message>
    <message id="20124">
        <source>&amp;Find what:</source>
        <extracomment>Replace window: the text to find.</extracomment>
        <translation>検索する文字列(&amp;F):</translation>
    </message>
    <message id="20125">
        <source>Re&amp;place with:</source>
        <extracomment>Replace window: the replacement.</extracomment>
        <translation>置換後の文字列(&amp;P):</translation>
    </message>
    <message id="20126">
        <source>In fi&amp;eld:</source>
        <extracomment>Replace window: the field of the items the text is replaced in.</extracomment>
        <translation>フィールド(&amp;E):</translation>
    </message>
    <message id="20127">
        <source>%1% items will change.</source>
        <extracomment>Replace window: preview of how many items a replace changes.</extracomment>
        <translation>%1% 個のアイテムが変更されます。</translation>
    </message>
    <message id="20128">
        <source>Replace in %1% items</source>
        <extracomment>Name of the undoable step of a replace (after Undo/Redo in the Edit menu).</extracomment>
        <translation>%1% 個のアイテムで置換</translation>
    </message>
    <message id="20129">
        <source>&amp;Replace</source>
        <extracomment>Replace window: the button that replaces.</extracomment>
        <translation>置換(&amp;R)</translation>
    </message>
    <message id="20130">
        <source>Cancel</source>
        <extracomment>Replace window: closes it without replacing.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message id="20131">
        <source>Nothing was replaced: the %2% of %1% would be refused (%3%).</source>
        <extracomment>Replace refused: %1% is the item, %2% the field, %3% the reason (texts 20132 to 20134).</extracomment>
        <translation>置換しませんでした: %1% の%2%が受け付けられません (%3%)。</translation>
    </message>
    <message id="20132">
        <source>longer than a configuration document can hold</source>
        <extracomment>Reason of a refused replace.</extracomment>
        <translation>構成ドキュメントに保存できる長さを超えます</translation>
    </message>
    <message id="20133">
        <source>the variable name would be empty</source>
        <extracomment>Reason of a refused replace.</extracomment>
        <translation>変数名が空になります</translation>
    </message>
    <message id="20134">
        <source>a line break in a one-line field</source>
        <extracomment>Reason of a refused replace.</extracomment>
        <translation>1 行のフィールドに改行が入ります</translation>
    </message>
    <message id="20135">
        <source>Nothing to replace: no item's %1% holds &quot;%2%&quot;.</source>
        <extracomment>Replace: no item in scope holds the text in the field (%1% the field, %2% the text).</extracomment>
        <translation>置換するものはありません: &quot;%2%&quot; を含む%1%はありません。</translation>
    </message>
    <message id="20136">
        <source>Replaced in %1% items.</source>
        <extracomment>Below the filter box after a replace.</extracomment>
        <translation>%1% 個のアイテムで置換しました。</translation>
    </message>
    <message id="20137">
        <source>Node</source>
        <extracomment>References dock: column of the referring node.</extracomment>
        <translation>ノード</translation>
    </message>
    <message id="20138">
        <source>Reference</source>
        <extracomment>References dock: column of the link entry or trigger that names the item.</extracomment>
        <translation>参照</translation>
    </message>
    <message id="20139">
        <source>The items whose field holds this text (letter case aside) and the nodes above them. Esc shows the whole tree again.</source>
        <extracomment>Tool tip of the filter box above the tree.</extracomment>
        <translation>フィールドにこの文字列を含むアイテムとその上位ノードを表示します (大文字と小文字は区別しません)。Esc でツリー全体に戻ります。</translation>
    </message>
    <message id="20140">
        <source>Filter result</source>
        <extracomment>Accessible name of the line below the filter box.</extracomment>
        <translation>絞り込みの結果</translation>
    </message>
    <message id="20141">
        <source>Refused: %1% (%2%).</source>
        <extracomment>Replace window preview: the first item whose new value would be refused (%1%) and why (%2%).</extracomment>
        <translation>受け付けられません: %1% (%2%)。</translation>
    </message>
</context>
</TS>
