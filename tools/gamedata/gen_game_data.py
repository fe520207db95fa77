#!/usr/bin/env python3
"""Generates the game's configuration sheets, pool definitions and the cars' paint materials.

The car templates come from tools/models/make_car_templates.py and the effect templates from
tools/effects/make_effects.py; this program never writes them.

Run from anywhere:  python3 tools/gamedata/gen_game_data.py [--out ASSETS_DIR]
The output is committed under assets/; edit the tables here and run it again.

Balance in one place:
  * cars: ten cars in six classes, each with levels 0..5; stats interpolate from a level-0
    value to a level-5 value; upgrade prices grow with class and level; the top level of
    A-class cars and above costs diamonds;
  * maps: four episodes of five races and an exam; awards grow with the episode; time
    limits come from the rivals' lap times measured on each track layout;
  * rivals: 24 AI drivers ordered by strength; a map races the strongest rivals its place in
    the campaign allows.
"""

import argparse
import json
import os

LANGS = ["English", "Chinese", "French", "Spainish", "Portuguese", "German", "Russian",
         "Arabic", "Japanese", "Korean"]

CLASSES = ["C", "B", "A", "S", "SS", "SSS"]
CLASS_PRICE_MULT = {"C": 1, "B": 2, "A": 4, "S": 7, "SS": 11, "SSS": 16}
CLASS_DIAMOND_TOP = {"A": 24, "S": 42, "SS": 66, "SSS": 96}  # level-5 upgrade in diamonds

COINS, DIAMONDS = 0, 1

# name, class, (currency, price), (speed0, speed5), (acc0, acc5), (brake0, brake5),
# (nitro0, nitro5), factory colour (r, g, b)
CARS = [
    ("Sparrow", "C", (COINS, 0), (180, 225), (3000, 4000), (3500, 4800), (10, 15), (0.86, 0.20, 0.14)),
    ("Badger", "C", (COINS, 12000), (190, 235), (3200, 4300), (3600, 5000), (11, 16), (0.20, 0.45, 0.85)),
    ("Comet", "C", (COINS, 25000), (200, 245), (3400, 4600), (3800, 5200), (12, 18), (0.95, 0.78, 0.12)),
    ("Raptor", "B", (COINS, 60000), (220, 265), (4000, 5400), (4500, 6000), (15, 21), (0.18, 0.70, 0.32)),
    ("Mirage", "B", (DIAMONDS, 150), (228, 275), (4300, 5800), (4800, 6400), (16, 23), (0.62, 0.30, 0.85)),
    ("Tempest", "A", (COINS, 150000), (248, 295), (5000, 6600), (5500, 7200), (19, 27), (0.92, 0.92, 0.95)),
    ("Vortex", "A", (DIAMONDS, 360), (255, 305), (5300, 7000), (5800, 7600), (20, 29), (0.10, 0.80, 0.85)),
    ("Phantom", "S", (COINS, 400000), (275, 330), (6000, 7800), (6600, 8400), (24, 34), (0.12, 0.12, 0.14)),
    ("Nebula", "SS", (DIAMONDS, 1200), (300, 355), (6800, 8800), (7400, 9200), (28, 40), (0.95, 0.35, 0.60)),
    ("Apex", "SSS", (DIAMONDS, 2500), (325, 390), (7600, 9800), (8200, 9900), (33, 48), (1.00, 0.55, 0.05)),
]
LEVELS = 6
UPGRADE_BASE = [0, 800, 1600, 3000, 5000, 8000]  # coins to reach level L, class C
STAT_PRICE_FACTOR = {"speed": 1.2, "acc": 1.1, "brake": 0.8, "nos": 1.0}

PLAYER = {"defaultcoins": 5000, "defaultdiamond": 20, "defaultnos": 5,
          "defaultcoinsByAds": 5000, "defaultnosByAds": 3}

# ---------------------------------------------------------------- rivals (strength order)
AI_NAMES = [
    # English, Chinese, French, Spanish, Portuguese, German, Russian, Arabic, Japanese, Korean
    ["Viper", "毒蛇", "Vipère", "Víbora", "Víbora", "Viper", "Гадюка", "الأفعى", "バイパー", "바이퍼"],
    ["Ghost", "幽灵", "Fantôme", "Fantasma", "Fantasma", "Geist", "Призрак", "الشبح", "ゴースト", "고스트"],
    ["Blaze", "烈焰", "Brasier", "Llamarada", "Labareda", "Flamme", "Пламя", "اللهب", "ブレイズ", "블레이즈"],
    ["Shadow", "暗影", "Ombre", "Sombra", "Sombra", "Schatten", "Тень", "الظل", "シャドウ", "섀도우"],
    ["Falcon", "猎鹰", "Faucon", "Halcón", "Falcão", "Falke", "Сокол", "الصقر", "ファルコン", "팔콘"],
    ["Thunder", "雷霆", "Tonnerre", "Trueno", "Trovão", "Donner", "Гром", "الرعد", "サンダー", "썬더"],
    ["Razor", "利刃", "Rasoir", "Navaja", "Navalha", "Klinge", "Бритва", "الشفرة", "レイザー", "레이저"],
    ["Cobra", "眼镜蛇", "Cobra", "Cobra", "Naja", "Kobra", "Кобра", "الكوبرا", "コブラ", "코브라"],
    ["Storm", "风暴", "Tempête", "Tormenta", "Tempestade", "Sturm", "Шторм", "العاصفة", "ストーム", "스톰"],
    ["Phoenix", "凤凰", "Phénix", "Fénix", "Fênix", "Phönix", "Феникс", "العنقاء", "フェニックス", "피닉스"],
    ["Wolf", "孤狼", "Loup", "Lobo", "Lobo", "Wolf", "Волк", "الذئب", "ウルフ", "울프"],
    ["Bullet", "子弹", "Balle", "Bala", "Bala", "Kugel", "Пуля", "الرصاصة", "バレット", "불릿"],
    ["Hawk", "苍鹰", "Épervier", "Gavilán", "Gavião", "Habicht", "Ястреб", "الباز", "ホーク", "호크"],
    ["Titan", "泰坦", "Titan", "Titán", "Titã", "Titan", "Титан", "العملاق", "タイタン", "타이탄"],
    ["Frost", "寒霜", "Givre", "Escarcha", "Geada", "Frost", "Мороз", "الصقيع", "フロスト", "프로스트"],
    ["Jaguar", "美洲豹", "Jaguar", "Jaguar", "Onça", "Jaguar", "Ягуар", "الجاغوار", "ジャガー", "재규어"],
    ["Spark", "火花", "Étincelle", "Chispa", "Faísca", "Funke", "Искра", "الشرارة", "スパーク", "스파크"],
    ["Raven", "渡鸦", "Corbeau", "Cuervo", "Corvo", "Rabe", "Ворон", "الغراب", "レイヴン", "레이븐"],
    ["Lynx", "山猫", "Lynx", "Lince", "Lince", "Luchs", "Рысь", "الوشق", "リンクス", "링스"],
    ["Tornado", "龙卷风", "Tornade", "Tornado", "Tornado", "Tornado", "Торнадо", "الإعصار", "トルネード", "토네이도"],
    ["Cyclone", "旋风", "Cyclone", "Ciclón", "Ciclone", "Zyklon", "Циклон", "الزوبعة", "サイクロン", "사이클론"],
    ["Panther", "黑豹", "Panthère", "Pantera", "Pantera", "Panther", "Пантера", "النمر الأسود", "パンサー", "팬서"],
    ["Dragon", "神龙", "Dragon", "Dragón", "Dragão", "Drache", "Дракон", "التنين", "ドラゴン", "드래곤"],
    ["Rocket", "火箭", "Fusée", "Cohete", "Foguete", "Rakete", "Ракета", "الصاروخ", "ロケット", "로켓"],
]
AI_PER_CLASS = {"C": 7, "B": 5, "A": 5, "S": 4, "SS": 2, "SSS": 1}  # 24 rivals
AI_CAR_BY_CLASS = {"C": [0, 1, 2], "B": [3, 4], "A": [5, 6], "S": [7], "SS": [8], "SSS": [9]}

# ---------------------------------------------------------------- maps
EPISODE_NAMES = [
    ["Harbor District", "港口区", "Quartier du Port", "Distrito del Puerto", "Distrito do Porto",
     "Hafenviertel", "Портовый район", "حي الميناء", "港湾地区", "항구 지구"],
    ["Neon Downtown", "霓虹市中心", "Centre-ville Néon", "Centro Neón", "Centro Neon",
     "Neon-Innenstadt", "Неоновый центр", "وسط المدينة المضيء", "ネオン・ダウンタウン", "네온 다운타운"],
    ["Industrial Zone", "工业区", "Zone Industrielle", "Zona Industrial", "Zona Industrial",
     "Industriegebiet", "Промзона", "المنطقة الصناعية", "工業地帯", "산업 지구"],
    ["Skyline Heights", "天际高地", "Hauteurs de l'Horizon", "Alturas del Horizonte",
     "Alturas do Horizonte", "Skyline-Höhen", "Высоты горизонта", "مرتفعات الأفق",
     "スカイライン・ハイツ", "스카이라인 하이츠"],
]

MAP_NAMES = [
    # episode 0
    ["Dockside Dash", "码头冲刺", "Sprint des Docks", "Carrera del Muelle", "Corrida do Cais",
     "Hafenkanten-Sprint", "Рывок у причала", "اندفاعة الرصيف", "ドックサイド・ダッシュ", "부두 대시"],
    ["Container Run", "集装箱赛道", "Course des Conteneurs", "Ruta de Contenedores", "Rota dos Contêineres",
     "Container-Lauf", "Контейнерный забег", "سباق الحاويات", "コンテナ・ラン", "컨테이너 런"],
    ["Lighthouse Loop", "灯塔环线", "Boucle du Phare", "Circuito del Faro", "Circuito do Farol",
     "Leuchtturm-Runde", "Круг у маяка", "حلقة المنارة", "灯台ループ", "등대 순환로"],
    ["Fish Market Sprint", "鱼市冲刺", "Sprint du Marché aux Poissons", "Sprint del Mercado de Pescado",
     "Sprint do Mercado de Peixe", "Fischmarkt-Sprint", "Спринт у рыбного рынка", "سباق سوق السمك",
     "魚市場スプリント", "어시장 스프린트"],
    ["Pier Knockout", "栈桥淘汰赛", "Élimination sur la Jetée", "Eliminación en el Malecón",
     "Eliminação no Píer", "Pier-Ausscheidung", "Вылет на пирсе", "إقصاء الرصيف", "桟橋ノックアウト",
     "부두 녹아웃"],
    ["Harbor Exam", "港口考核", "Examen du Port", "Examen del Puerto", "Exame do Porto",
     "Hafen-Prüfung", "Экзамен порта", "اختبار الميناء", "港湾試験", "항구 시험"],
    # episode 1
    ["Neon Boulevard", "霓虹大道", "Boulevard Néon", "Bulevar Neón", "Avenida Neon", "Neon-Boulevard",
     "Неоновый бульвар", "جادة النيون", "ネオン大通り", "네온 대로"],
    ["Midnight Plaza", "午夜广场", "Place de Minuit", "Plaza de Medianoche", "Praça da Meia-Noite",
     "Mitternachtsplatz", "Полуночная площадь", "ساحة منتصف الليل", "ミッドナイト広場", "자정 광장"],
    ["Arcade Alley", "街机小巷", "Ruelle des Arcades", "Callejón Arcade", "Beco dos Fliperamas",
     "Spielhallengasse", "Аркадный переулок", "زقاق الألعاب", "アーケード横丁", "오락실 골목"],
    ["Tower Circuit", "高塔赛道", "Circuit des Tours", "Circuito de las Torres", "Circuito das Torres",
     "Turm-Rundkurs", "Трасса у башен", "حلبة الأبراج", "タワーサーキット", "타워 서킷"],
    ["Billboard Mile", "广告牌大道", "Mile des Panneaux", "Milla de los Carteles", "Milha dos Outdoors",
     "Plakat-Meile", "Миля рекламных щитов", "ميل اللوحات الإعلانية", "ビルボード・マイル", "광고판 마일"],
    ["Downtown Exam", "市中心考核", "Examen du Centre-ville", "Examen del Centro", "Exame do Centro",
     "Innenstadt-Prüfung", "Экзамен центра", "اختبار وسط المدينة", "ダウンタウン試験", "다운타운 시험"],
    # episode 2
    ["Foundry Lane", "铸造厂小道", "Allée de la Fonderie", "Calle de la Fundición", "Rua da Fundição",
     "Gießereiweg", "Литейный проезд", "درب المسبك", "鋳造所レーン", "주조소 길"],
    ["Steelworks Loop", "钢厂环线", "Boucle de l'Aciérie", "Circuito de la Acería", "Circuito da Siderúrgica",
     "Stahlwerk-Runde", "Круг сталелитейного завода", "حلقة مصنع الصلب", "製鉄所ループ", "제철소 순환로"],
    ["Rail Yard Rush", "调车场疾驰", "Ruée de la Gare de Triage", "Carrera del Patio Ferroviario",
     "Corrida do Pátio Ferroviário", "Rangierbahnhof-Rausch", "Гонка на сортировочной",
     "اندفاعة ساحة القطارات", "操車場ラッシュ", "조차장 러시"],
    ["Smokestack Sprint", "烟囱冲刺", "Sprint des Cheminées", "Sprint de las Chimeneas", "Sprint das Chaminés",
     "Schornstein-Sprint", "Спринт у труб", "سباق المداخن", "煙突スプリント", "굴뚝 스프린트"],
    ["Refinery Ring", "炼油厂环道", "Anneau de la Raffinerie", "Anillo de la Refinería", "Anel da Refinaria",
     "Raffinerie-Ring", "Кольцо нефтезавода", "حلبة المصفاة", "製油所リング", "정유소 링"],
    ["Industrial Exam", "工业区考核", "Examen Industriel", "Examen Industrial", "Exame Industrial",
     "Industrie-Prüfung", "Промышленный экзамен", "الاختبار الصناعي", "工業地帯試験", "산업 지구 시험"],
    # episode 3
    ["Rooftop Rally", "屋顶拉力", "Rallye des Toits", "Rally de las Azoteas", "Rali dos Telhados",
     "Dächer-Rallye", "Ралли по крышам", "رالي الأسطح", "ルーフトップ・ラリー", "옥상 랠리"],
    ["Bridge Run", "大桥飞驰", "Course du Pont", "Carrera del Puente", "Corrida da Ponte", "Brückenlauf",
     "Забег по мосту", "سباق الجسر", "ブリッジ・ラン", "다리 질주"],
    ["Summit Avenue", "峰顶大街", "Avenue du Sommet", "Avenida de la Cumbre", "Avenida do Cume",
     "Gipfelallee", "Проспект вершины", "شارع القمة", "サミット・アベニュー", "서밋 애비뉴"],
    ["Cloud Line", "云端线", "Ligne des Nuages", "Línea de las Nubes", "Linha das Nuvens", "Wolkenlinie",
     "Линия облаков", "خط السحاب", "クラウド・ライン", "클라우드 라인"],
    ["Crown Circuit", "王冠赛道", "Circuit de la Couronne", "Circuito de la Corona", "Circuito da Coroa",
     "Kronen-Rundkurs", "Коронная трасса", "حلبة التاج", "クラウン・サーキット", "크라운 서킷"],
    ["Skyline Exam", "天际考核", "Examen de l'Horizon", "Examen del Horizonte", "Exame do Horizonte",
     "Skyline-Prüfung", "Экзамен горизонта", "اختبار الأفق", "スカイライン試験", "스카이라인 시험"],
]

CLASSICS, LIMIT_TIME, WEED_OUT, EXAM = 0, 1, 2, 3
MODE_LABEL = {CLASSICS: "Classic", LIMIT_TIME: "TimeLimit", WEED_OUT: "Elimination", EXAM: "Exam"}
# Five races per episode; each episode has all three race kinds.
EPISODE_MODES = [
    [CLASSICS, CLASSICS, LIMIT_TIME, WEED_OUT, CLASSICS],
    [CLASSICS, LIMIT_TIME, WEED_OUT, CLASSICS, LIMIT_TIME],
    [LIMIT_TIME, CLASSICS, WEED_OUT, LIMIT_TIME, WEED_OUT],
    [CLASSICS, WEED_OUT, LIMIT_TIME, WEED_OUT, CLASSICS],
]
# (scene id, track layout) of each map, 24 entries: all nine layouts are raced.
MAP_TRACKS = [
    (0, 0), (0, 1), (0, 2), (1, 0), (1, 1), (0, 0),
    (1, 2), (2, 0), (0, 1), (2, 1), (2, 2), (1, 0),
    (0, 2), (1, 1), (0, 0), (1, 2), (2, 0), (2, 1),
    (2, 2), (0, 1), (1, 0), (1, 1), (0, 2), (2, 2),
]
# Lap times measured on each layout (scene, layout), seconds: the fastest rival's lap in the
# race sweep (bench/race/sweep.py, the median over its seeds), for the elimination races'
# laps. Run the sweep again and copy its tables here when the tracks or the rivals' driving
# change.
MEASURED_LAP = {(0, 0): 83, (0, 1): 90, (0, 2): 83, (1, 0): 80, (1, 1): 93, (1, 2): 67,
                (2, 0): 108, (2, 1): 105, (2, 2): 102}
# The winner's race time on each time-limit map, seconds (the sweep's median over its seeds):
# measured on the map itself, as its grid and its street traffic set the pace.
LIMIT_WINNER = {2: 74.3, 7: 209.1, 10: 208.9, 12: 165.6, 15: 146.9, 20: 182.6}
# A time-limit race's three-star time: the winner's time, a little to spare in the first
# episodes and less later; two stars within 15 s of it, one within 30 s.
LIMIT_SPARE = [0.06, 0.03, 0.0, -0.02]
# An elimination takes the last racer every 15 s; with seven rivals the player is the last
# one left after 105 s and out at 120 s, so an elimination race must fit in that.
ELIMINATION_BUDGET = 105

EPISODE_AWARD_MULT = [1.0, 2.0, 3.5, 5.5]
EXAM_COST = [(COINS, 2000), (COINS, 10000), (DIAMONDS, 60), (DIAMONDS, 150)]
ADVICE_CAR = [1, 3, 5, 7]

# ---------------------------------------------------------------- text ids
TEXT_EPISODE = 1000      # + episode
TEXT_MAP_NAME = 1100     # + map
TEXT_MAP_DESC = 1200     # + map
TEXT_EXAM_LINE = 1300    # + episode * 3 + line
TEXT_MODE = 1400         # + race mode: the mode's name on the map rows
TEXT_NOTICE = 1450       # + notice: the services' fixed notices, English as the code writes it
TEXT_GOOD = 1500         # + good

MODE_NAMES = {
    CLASSICS: ["Classic", "经典赛", "Classique", "Clásica", "Clássica", "Klassisch", "Классика",
               "كلاسيكي", "クラシック", "클래식"],
    LIMIT_TIME: ["Time Limit", "限时赛", "Contre la montre", "Contrarreloj", "Contra o relógio",
                 "Zeitlimit", "На время", "ضد الوقت", "タイムリミット", "타임 리밋"],
    WEED_OUT: ["Elimination", "淘汰赛", "Élimination", "Eliminación", "Eliminação", "Ausscheidung",
               "На выбывание", "إقصائي", "サバイバル", "서바이벌"],
    EXAM: ["Exam", "考核", "Examen", "Examen", "Exame", "Prüfung", "Экзамен", "اختبار", "試験", "시험"],
}

# In the order of the services' notice table; the English column is the text exactly as the
# code shows it, so English players see it unchanged.
SERVICE_NOTICES = [
    ["Logged in successfully", "登录成功", "Connexion réussie", "Sesión iniciada", "Login realizado",
     "Erfolgreich angemeldet", "Вход выполнен", "تم تسجيل الدخول بنجاح", "ログインしました", "로그인 성공"],
    ["Login failed", "登录失败", "Échec de la connexion", "Error al iniciar sesión", "Falha no login",
     "Anmeldung fehlgeschlagen", "Не удалось войти", "فشل تسجيل الدخول", "ログインに失敗しました", "로그인 실패"],
    ["Sign Out!!", "已退出登录", "Déconnecté !", "¡Sesión cerrada!", "Sessão encerrada!", "Abgemeldet!",
     "Вы вышли!", "تم تسجيل الخروج!", "ログアウトしました", "로그아웃!"],
    ["Remove Ads", "已移除广告", "Publicités supprimées", "Anuncios eliminados", "Anúncios removidos",
     "Werbung entfernt", "Реклама отключена", "تمت إزالة الإعلانات", "広告を削除しました", "광고 제거됨"],
    ["not available", "暂不可用", "indisponible", "no disponible", "indisponível", "nicht verfügbar",
     "недоступно", "غير متاح", "利用できません", "사용할 수 없음"],
    ["AppPurchasing failed", "商店未就绪", "Boutique indisponible", "Tienda no disponible",
     "Loja indisponível", "Shop nicht bereit", "Магазин недоступен", "المتجر غير جاهز",
     "ストアを利用できません", "상점을 사용할 수 없음"],
    ["购买失败", "购买失败", "Échec de l'achat", "Compra fallida", "Falha na compra",
     "Kauf fehlgeschlagen", "Покупка не удалась", "فشلت عملية الشراء", "購入に失敗しました", "구매 실패"],
    ["Share text copied to the clipboard", "分享文字已复制到剪贴板",
     "Texte de partage copié dans le presse-papiers", "Texto copiado al portapapeles",
     "Texto copiado para a área de transferência", "Text in die Zwischenablage kopiert",
     "Текст скопирован в буфер обмена", "تم نسخ نص المشاركة", "共有テキストをコピーしました",
     "공유 문구가 복사되었습니다"],
    ["Sharing is not available", "无法分享", "Partage indisponible", "No se puede compartir",
     "Compartilhamento indisponível", "Teilen nicht verfügbar", "Поделиться нельзя",
     "المشاركة غير متاحة", "共有できません", "공유할 수 없습니다"],
]

DESC_TEMPLATES = {
    CLASSICS: ["Lap race against {n} rivals. Laps: {laps}. Finish first for three stars.",
               "与{n}名对手进行绕圈赛。圈数：{laps}。第一名冲线可得三星。",
               "Course en circuit contre {n} rivaux. Tours : {laps}. Finissez premier pour trois étoiles.",
               "Carrera por vueltas contra {n} rivales. Vueltas: {laps}. Termina primero para tres estrellas.",
               "Corrida em voltas contra {n} rivais. Voltas: {laps}. Termine em primeiro para ganhar três estrelas.",
               "Rundenrennen gegen {n} Gegner. Runden: {laps}. Werde Erster für drei Sterne.",
               "Кольцевая гонка против соперников: {n}. Кругов: {laps}. Финишируйте первым, чтобы получить три звезды.",
               "سباق لفات ضد {n} منافسين. عدد اللفات: {laps}. احتل المركز الأول لتحصل على ثلاث نجوم.",
               "ライバル{n}人との周回レース。周回数：{laps}。1位でゴールすると星3つ。",
               "라이벌 {n}명과 겨루는 랩 레이스. 랩 수: {laps}. 1위로 들어오면 별 3개."],
    LIMIT_TIME: ["Race against the clock. Laps: {laps}. Finish within {time} for three stars.",
                 "与时间赛跑。圈数：{laps}。在{time}内完赛可得三星。",
                 "Course contre la montre. Tours : {laps}. Terminez en moins de {time} pour trois étoiles.",
                 "Carrera contrarreloj. Vueltas: {laps}. Termina en menos de {time} para tres estrellas.",
                 "Corrida contra o relógio. Voltas: {laps}. Termine em até {time} para ganhar três estrelas.",
                 "Rennen gegen die Uhr. Runden: {laps}. Bleib unter {time} für drei Sterne.",
                 "Гонка на время. Кругов: {laps}. Уложитесь в {time}, чтобы получить три звезды.",
                 "سباق ضد الساعة. عدد اللفات: {laps}. أنهِ السباق خلال {time} لتحصل على ثلاث نجوم.",
                 "タイムアタック。周回数：{laps}。{time}以内にゴールすると星3つ。",
                 "시간과의 레이스. 랩 수: {laps}. {time} 안에 완주하면 별 3개."],
    WEED_OUT: ["Elimination: every 15 seconds the last racer is out. Laps: {laps}. Stay out of last place!",
               "淘汰赛：每隔15秒淘汰最后一名。圈数：{laps}。千万别垫底！",
               "Élimination : toutes les 15 secondes, le dernier est éliminé. Tours : {laps}. Ne restez pas dernier !",
               "Eliminación: cada 15 segundos queda fuera el último. Vueltas: {laps}. ¡No te quedes el último!",
               "Eliminação: a cada 15 segundos o último sai. Voltas: {laps}. Não fique em último!",
               "Ausscheidung: Alle 15 Sekunden fliegt der Letzte raus. Runden: {laps}. Bloß nicht Letzter werden!",
               "На выбывание: каждые 15 секунд последний выбывает. Кругов: {laps}. Не отставайте!",
               "سباق إقصائي: كل 15 ثانية يخرج المتسابق الأخير. عدد اللفات: {laps}. لا تكن في المركز الأخير!",
               "サバイバル：15秒ごとに最下位が脱落。周回数：{laps}。最下位にならないように！",
               "서바이벌: 15초마다 꼴찌가 탈락합니다. 랩 수: {laps}. 꼴찌만은 피하세요!"],
    EXAM: ["Episode exam against {n} rivals. Laps: {laps}. Only first place passes.",
           "章节考核，对手{n}名。圈数：{laps}。只有第一名才能通过。",
           "Examen de l'épisode contre {n} rivaux. Tours : {laps}. Seule la première place est admise.",
           "Examen del episodio contra {n} rivales. Vueltas: {laps}. Solo el primer puesto aprueba.",
           "Exame do episódio contra {n} rivais. Voltas: {laps}. Só o primeiro lugar passa.",
           "Episodenprüfung gegen {n} Gegner. Runden: {laps}. Nur der erste Platz besteht.",
           "Экзамен эпизода, соперников: {n}. Кругов: {laps}. Сдаёт только первое место.",
           "اختبار الحلقة ضد {n} منافسين. عدد اللفات: {laps}. المركز الأول فقط ينجح.",
           "エピソード試験、ライバル{n}人。周回数：{laps}。1位だけが合格。",
           "에피소드 시험, 라이벌 {n}명. 랩 수: {laps}. 1위만 통과합니다."],
}

EXAM_LINE1 = ["Win the exam to unlock {ep}.", "赢得考核即可解锁{ep}。",
              "Réussissez l'examen pour débloquer {ep}.", "Gana el examen para desbloquear {ep}.",
              "Vença o exame para desbloquear {ep}.", "Gewinne die Prüfung, um {ep} freizuschalten.",
              "Выиграйте экзамен, чтобы открыть эпизод «{ep}».", "افز بالاختبار لفتح {ep}.",
              "試験に勝つと{ep}が解放されます。", "시험에서 이기면 {ep}이(가) 열립니다."]
EXAM_LINE2 = ["Only first place passes the exam.", "只有第一名才能通过考核。",
              "Seule la première place réussit l'examen.", "Solo el primer puesto aprueba el examen.",
              "Só o primeiro lugar passa no exame.", "Nur der erste Platz besteht die Prüfung.",
              "Экзамен сдаёт только первое место.", "المركز الأول فقط يجتاز الاختبار.",
              "試験に合格できるのは1位だけです。", "1위만 시험을 통과할 수 있습니다."]
EXAM_LINE3 = {
    COINS: ["Entry fee: {cost} coins.", "报名费：{cost}金币。", "Droit d'entrée : {cost} pièces.",
            "Inscripción: {cost} monedas.", "Taxa de entrada: {cost} moedas.", "Startgebühr: {cost} Münzen.",
            "Взнос: {cost} монет.", "رسوم الدخول: {cost} عملة.", "参加費：{cost}コイン。",
            "참가비: {cost} 코인."],
    DIAMONDS: ["Entry fee: {cost} diamonds.", "报名费：{cost}钻石。", "Droit d'entrée : {cost} diamants.",
               "Inscripción: {cost} diamantes.", "Taxa de entrada: {cost} diamantes.",
               "Startgebühr: {cost} Diamanten.", "Взнос: {cost} алмазов.", "رسوم الدخول: {cost} ماسة.",
               "参加費：{cost}ダイヤ。", "참가비: {cost} 다이아몬드."],
}

GRANT_COINS = ["You got {n} coins!", "获得{n}金币！", "Vous avez reçu {n} pièces !", "¡Has recibido {n} monedas!",
               "Você recebeu {n} moedas!", "Du hast {n} Münzen erhalten!", "Вы получили монеты: {n}!",
               "حصلت على {n} عملة!", "{n}コインを獲得！", "{n} 코인을 받았습니다!"]
GRANT_DIAMONDS = ["You got {n} diamonds!", "获得{n}钻石！", "Vous avez reçu {n} diamants !",
                  "¡Has recibido {n} diamantes!", "Você recebeu {n} diamantes!", "Du hast {n} Diamanten erhalten!",
                  "Вы получили алмазы: {n}!", "حصلت على {n} ماسة!", "{n}ダイヤを獲得！", "{n} 다이아몬드를 받았습니다!"]
GRANT_NOS = ["You got {n} nitro!", "获得{n}瓶氮气！", "Vous avez reçu {n} nitros !", "¡Has recibido {n} nitros!",
             "Você recebeu {n} nitros!", "Du hast {n} Nitro erhalten!", "Вы получили нитро: {n}!",
             "حصلت على {n} نيترو!", "ニトロを{n}本獲得！", "니트로 {n}개를 받았습니다!"]
GRANT_PACK = ["You got {c} coins and {n} nitro!", "获得{c}金币和{n}瓶氮气！",
              "Vous avez reçu {c} pièces et {n} nitros !", "¡Has recibido {c} monedas y {n} nitros!",
              "Você recebeu {c} moedas e {n} nitros!", "Du hast {c} Münzen und {n} Nitro erhalten!",
              "Вы получили монеты: {c} и нитро: {n}!", "حصلت على {c} عملة و{n} نيترو!",
              "{c}コインとニトロ{n}本を獲得！", "{c} 코인과 니트로 {n}개를 받았습니다!"]
GRANT_REMOVE_ADS = ["Ads removed. Enjoy the ride!", "广告已移除，尽情驰骋吧！",
                    "Publicités supprimées. Bonne route !", "Anuncios eliminados. ¡Disfruta del viaje!",
                    "Anúncios removidos. Boa corrida!", "Werbung entfernt. Gute Fahrt!",
                    "Реклама отключена. Приятной езды!", "تمت إزالة الإعلانات. استمتع بالقيادة!",
                    "広告を削除しました。ドライブを楽しんで！", "광고가 제거되었습니다. 즐거운 주행 되세요!"]
GRANT_CARS = ["New cars unlocked: {cars}!", "新车已解锁：{cars}！", "Nouvelles voitures débloquées : {cars} !",
              "¡Coches nuevos desbloqueados: {cars}!", "Carros novos desbloqueados: {cars}!",
              "Neue Autos freigeschaltet: {cars}!", "Открыты новые машины: {cars}!",
              "تم فتح سيارات جديدة: {cars}!", "新しい車を解放：{cars}！", "새 차량 잠금 해제: {cars}!"]
GRANT_SUPER = ["Super gift: {car} unlocked, plus {c} coins and {n} nitro!",
               "超级礼包：解锁{car}，另得{c}金币和{n}瓶氮气！",
               "Super cadeau : {car} débloquée, plus {c} pièces et {n} nitros !",
               "Súper regalo: {car} desbloqueado, más {c} monedas y {n} nitros.",
               "Super presente: {car} desbloqueado, mais {c} moedas e {n} nitros!",
               "Super-Geschenk: {car} freigeschaltet, dazu {c} Münzen und {n} Nitro!",
               "Супер-подарок: открыта машина {car}, а также монеты: {c} и нитро: {n}!",
               "الهدية الكبرى: تم فتح {car} مع {c} عملة و{n} نيترو!",
               "スーパーギフト：{car}を解放、さらに{c}コインとニトロ{n}本！",
               "슈퍼 선물: {car} 잠금 해제, 그리고 {c} 코인과 니트로 {n}개!"]
AND_WORD = [" and ", "和", " et ", " y ", " e ", " und ", " и ", " و", "と", ", "]

# ---------------------------------------------------------------- goods
STORE, DIAMOND_TRADE = 2, 1
PAGE_COINS, PAGE_DIAMONDS, PAGE_NOS, PAGE_GIFT = 0, 1, 2, 3


def good(good_type, page, item_name, money, coins=0, diamonds=0, nos=0, price=0, carids=None,
         removeads=False, rebuy=True, discount="", cost="", grant=None):
    return dict(good_type=good_type, page=page, itemName=item_name, money=money, discount=discount,
                cost=cost, price=price, coinsnum=coins, diamondnum=diamonds, carids=carids or [],
                nosnum=nos, removeads=removeads, rebuy=rebuy, grant=grant)


GOODS = [
    # 0-2: coin packs from the store
    good(STORE, PAGE_COINS, "15000.coins", "$0.99", coins=15000),
    good(STORE, PAGE_COINS, "200000.coins", "$9.99", coins=200000, discount="+30%"),
    good(STORE, PAGE_COINS, "1300000.coins", "$49.99", coins=1300000, discount="+70%"),
    # 3-5: coins for diamonds
    good(DIAMOND_TRADE, PAGE_COINS, "25000 Coins", "30", coins=25000, price=30),
    good(DIAMOND_TRADE, PAGE_COINS, "90000 Coins", "100", coins=90000, price=100, discount="+10%"),
    good(DIAMOND_TRADE, PAGE_COINS, "300000 Coins", "300", coins=300000, price=300, discount="+20%"),
    # 6-11: diamond packs from the store
    good(STORE, PAGE_DIAMONDS, "110.diamonds", "$0.99", diamonds=110),
    good(STORE, PAGE_DIAMONDS, "720.diamonds", "$4.99", diamonds=720, discount="+30%"),
    good(STORE, PAGE_DIAMONDS, "1250.diamonds", "$7.99", diamonds=1250, discount="+40%"),
    good(STORE, PAGE_DIAMONDS, "2700.diamonds", "$14.99", diamonds=2700, discount="+60%"),
    good(STORE, PAGE_DIAMONDS, "7500.diamonds", "$34.99", diamonds=7500, discount="+90%", cost="$69.99"),
    good(STORE, PAGE_DIAMONDS, "18000.diamonds", "$69.99", diamonds=18000, discount="+130%", cost="$159.99"),
    # 12-14: nitro for diamonds
    good(DIAMOND_TRADE, PAGE_NOS, "10 N2O", "20", nos=10, price=20),
    good(DIAMOND_TRADE, PAGE_NOS, "30 N2O", "50", nos=30, price=50, discount="+20%"),
    good(DIAMOND_TRADE, PAGE_NOS, "80 N2O", "120", nos=80, price=120, discount="+30%"),
    # 15-17: nitro packs from the store, also the pause screen's three nitro offers
    good(STORE, PAGE_NOS, "30.nos", "$0.99", nos=30),
    good(STORE, PAGE_NOS, "75.nos", "$1.99", nos=75, discount="+25%"),
    good(STORE, PAGE_NOS, "150.nos", "$3.99", nos=150, discount="+25%"),
    # 18: remove ads (the garage's button); owned once
    good(STORE, PAGE_GIFT, "remove.ads", "$2.99", removeads=True, rebuy=False, grant="removeads"),
    # 19-22: gift packs for diamonds
    good(DIAMOND_TRADE, PAGE_GIFT, "Starter Pack", "50", coins=30000, nos=10, price=50, rebuy=False,
         discount="-40%", cost="85"),
    good(DIAMOND_TRADE, PAGE_GIFT, "Racer Pack", "150", coins=100000, nos=30, price=150),
    good(DIAMOND_TRADE, PAGE_GIFT, "Champion Pack", "400", coins=300000, nos=80, price=400,
         discount="+15%"),
    good(DIAMOND_TRADE, PAGE_GIFT, "Garage Pack", "250", carids=[3, 4], price=250, rebuy=False,
         discount="-30%", cost="360"),
    # 23: the special offer of the garage: a car and a bundle; owned once
    good(STORE, PAGE_GIFT, "super.gift", "$4.99", coins=50000, nos=20, carids=[7], rebuy=False,
         discount="-80%", cost="$24.99", grant="super"),
]


# ---------------------------------------------------------------- helpers
def round_to(x, step):
    return int(step * round(float(x) / step))


def lerp_level(v0, v5, level):
    return v0 + (v5 - v0) * level / (LEVELS - 1)


def text_row(key, texts):
    assert len(texts) == len(LANGS), (key, texts)
    row = {"languageKey": key}
    for lang, text in zip(LANGS, texts):
        assert text, (key, lang)
        row[lang] = text
    return row


def fmt_time(seconds):
    return "%d:%02d" % (seconds // 60, seconds % 60)


def fill(templates, **values):
    return [t.format(**values) for t in templates]


# ---------------------------------------------------------------- builders
def build_cars():
    rows = []
    objid = 0
    for carid, (name, rate, price, spd, acc, brk, nos, _) in enumerate(CARS):
        mult = CLASS_PRICE_MULT[rate]
        for level in range(LEVELS):
            def step(stat, lo_hi, is_float=False):
                value = lerp_level(lo_hi[0], lo_hi[1], level)
                if level == 0:
                    currency, cost = COINS, 0
                elif level == LEVELS - 1 and rate in CLASS_DIAMOND_TOP:
                    currency, cost = DIAMONDS, CLASS_DIAMOND_TOP[rate]
                else:
                    currency = COINS
                    cost = round_to(UPGRADE_BASE[level] * mult * STAT_PRICE_FACTOR[stat], 100)
                if is_float:
                    return [float(currency), float(cost), round(value * 2) / 2.0]
                return [currency, cost, round_to(value, 5 if stat == "speed" else 50)]

            rows.append({
                "objid": objid,
                "carid": carid,
                "level": level,
                "carname": name,
                "carname2": name,
                "rate": rate,
                "price": [price[0], price[1]],
                "carMaxSpeed": step("speed", spd),
                "carAcc": step("acc", acc),
                "carBrake": step("brake", brk),
                "carNos": step("nos", nos, is_float=True),
            })
            objid += 1
    return rows


def build_ai():
    rows = []
    for rate in CLASSES:
        count = AI_PER_CLASS[rate]
        cars = [CARS[i] for i in AI_CAR_BY_CLASS[rate]]
        # Rivals of a class range from a little below its slowest new car up to two fifths of
        # the way from its average new car to its average fully upgraded one: rivals drive their
        # cars flat out on the straights, so a class's first race is won with a new car driven
        # well, and a grid of seven stays within reach of itself.
        def span(stat):
            new = sum(c[stat][0] for c in cars) / len(cars)
            top = sum(c[stat][1] for c in cars) / len(cars)
            return 0.95 * min(c[stat][0] for c in cars), new + 0.4 * (top - new)
        speed_lo, speed_hi = span(3)
        acc_lo, acc_hi = span(4)
        for k in range(count):
            t = (k + 1) / (count + 1)
            template = AI_CAR_BY_CLASS[rate][k % len(AI_CAR_BY_CLASS[rate])]
            rows.append({
                "id": len(rows),
                "carname": CARS[template][0],
                "rate": rate,
                "maxspeed": float(round_to(speed_lo + (speed_hi - speed_lo) * t, 1)),
                "acc": float(round_to(acc_lo + (acc_hi - acc_lo) * t, 10)),
            })
    assert len(rows) == len(AI_NAMES), (len(rows), len(AI_NAMES))
    return rows


def build_maps(ai_count):
    rows = []
    texts = []
    for e, modes in enumerate(EPISODE_MODES):
        texts.append(text_row(TEXT_EPISODE + e, EPISODE_NAMES[e]))
        for line, tpl in enumerate([EXAM_LINE1, EXAM_LINE2]):
            values = [t.format(ep=EPISODE_NAMES[e][i]) for i, t in enumerate(tpl)]
            texts.append(text_row(TEXT_EXAM_LINE + e * 3 + line, values))
        cost = EXAM_COST[e]
        texts.append(text_row(TEXT_EXAM_LINE + e * 3 + 2, fill(EXAM_LINE3[cost[0]], cost=cost[1])))

        mult = EPISODE_AWARD_MULT[e]
        for pos, mode in enumerate(modes + [EXAM]):
            mapid = len(rows)
            scene, layout = MAP_TRACKS[mapid]
            lap_time = MEASURED_LAP[(scene, layout)]
            is_exam = mode == EXAM
            # Every race fills the grid: seven rivals and the player.
            rivals = 7
            if mode == CLASSICS:
                laps = 2 if pos < 2 else 3
            elif mode == LIMIT_TIME:
                laps = 1 if e == 0 else 2
            elif mode == WEED_OUT:
                laps = 2 if 2 * lap_time <= ELIMINATION_BUDGET else 1
            else:
                laps = 3
            passtimer = 0.0
            if mode == LIMIT_TIME:
                passtimer = float(round(LIMIT_WINNER[mapid] * (1.0 + LIMIT_SPARE[e])))
            # The strongest rival allowed rises through the campaign; the grid runs from the
            # strongest down.
            strongest = rivals - 1 + round(mapid * (ai_count - rivals) / 23)
            ai_ids = [strongest - i for i in range(rivals)]
            award = [round_to(400 * mult, 50), round_to(800 * mult, 50), round_to(1200 * mult, 50)]
            first = round_to(1500 * mult, 100)
            record = round_to(500 * mult, 50)
            if is_exam:
                award = [round_to(1000 * mult, 50), round_to(2000 * mult, 50), round_to(3000 * mult, 50)]
                first = round_to(3000 * mult, 100)
            rows.append({
                "episodeid": e,
                "episode_name": TEXT_EPISODE + e,
                "isexam": is_exam,
                "exam_cost": [cost[0], cost[1]] if is_exam else [0, 0],
                "level_name": TEXT_MAP_NAME + mapid,
                "scene_name": ("Exam %d" % (e + 1)) if is_exam
                else "%s %d-%d" % (MODE_LABEL[mode], e + 1, pos + 1),
                "exam_des": [TEXT_EXAM_LINE + e * 3 + k for k in range(3)] if is_exam else [],
                "desc": TEXT_MAP_DESC + mapid,
                "mode": mode,
                "passtimer": passtimer,
                "sceneid": scene,
                "levelindex": layout,
                # Street traffic from the second map of the second episode on; the first
                # episode and the exams race on empty streets.
                "busNum": 0 if e == 0 or is_exam or (e == 1 and pos == 0)
                else min(5, 1 + e + pos // 2),
                "copNum": 1 if e >= 2 and not is_exam else 0,
                "limitCar": "",
                "lap": laps,
                "first_price": first,
                "price": award,
                "record": record,
                "advice_car": ADVICE_CAR[e],
                "level_unlock_price": [COINS, round_to(1000 * mult * (pos + 1), 100)],
                "aiInfoId": ai_ids,
            })
            texts.append(text_row(TEXT_MAP_NAME + mapid, MAP_NAMES[mapid]))
            texts.append(text_row(TEXT_MAP_DESC + mapid,
                                  fill(DESC_TEMPLATES[mode], n=rivals, laps=laps,
                                       time=fmt_time(int(passtimer)))))
    return rows, texts


def build_goods():
    rows = []
    texts = []
    picids = {}
    for gid, g in enumerate(GOODS):
        page = g["page"]
        picid = picids.get(page, 0)
        picids[page] = picid + 1
        rows.append({
            "id": gid,
            "good_type": g["good_type"],
            "page": page,
            "itemName": g["itemName"],
            "money": g["money"],
            "discount": g["discount"],
            "cost": g["cost"],
            "picid": picid,
            "price": g["price"],
            "coinsnum": g["coinsnum"],
            "diamondnum": g["diamondnum"],
            "carids": g["carids"],
            "nosnum": g["nosnum"],
            "removeads": g["removeads"],
            "rebuy": g["rebuy"],
            "des": TEXT_GOOD + gid,
            "temp": "",
        })
        if g["grant"] == "removeads":
            message = GRANT_REMOVE_ADS
        elif g["grant"] == "super":
            message = fill(GRANT_SUPER, car=CARS[g["carids"][0]][0], c=g["coinsnum"], n=g["nosnum"])
        elif g["carids"]:
            names = [CARS[c][0] for c in g["carids"]]
            message = [GRANT_CARS[i].format(cars=AND_WORD[i].join(names)) for i in range(len(LANGS))]
        elif g["coinsnum"] and g["nosnum"]:
            message = fill(GRANT_PACK, c=g["coinsnum"], n=g["nosnum"])
        elif g["coinsnum"]:
            message = fill(GRANT_COINS, n=g["coinsnum"])
        elif g["diamondnum"]:
            message = fill(GRANT_DIAMONDS, n=g["diamondnum"])
        else:
            message = fill(GRANT_NOS, n=g["nosnum"])
        texts.append(text_row(TEXT_GOOD + gid, message))
    return rows, texts


def car_material(colour):
    # The paint is the emission colour (the garage writes the player's paint there); the
    # clear coat reflects the scene's cube map.
    return {"shader": "Standard", "properties": {
        "_DiffuseColor": [1.0, 1.0, 1.0, 1.0],
        "_EmissionColor": [round(c, 3) for c in colour] + [1.0],
        "_Glossiness": 0.7,
        "_Reflectivity": 0.35,
        "_ReflectionMap": "Car_Reflection",
        "_Glow": 0.12}}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    args = parser.parse_args()
    data = os.path.join(args.out, "data")

    cars = build_cars()
    ai = build_ai()
    maps, map_texts = build_maps(len(ai))
    goods, good_texts = build_goods()
    mode_texts = [text_row(TEXT_MODE + m, names) for m, names in MODE_NAMES.items()]
    mode_texts += [text_row(TEXT_NOTICE + i, n) for i, n in enumerate(SERVICE_NOTICES)]
    texts = sorted(map_texts + good_texts + mode_texts, key=lambda r: r["languageKey"])
    keys = [r["languageKey"] for r in texts]
    assert len(keys) == len(set(keys)), "duplicate text id"

    write_json(os.path.join(data, "PlayerConfigSheetSerializableSet.json"), {"PlayerConfigs": [PLAYER]})
    write_json(os.path.join(data, "CarInfoConfigSheetSerializableSet.json"), {"CarInfoConfigs": cars})
    write_json(os.path.join(data, "GoodsInfoConfigSheetSerializableSet.json"), {"GoodsInfoConfigs": goods})
    write_json(os.path.join(data, "MapInfoConfigSheetSerializableSet.json"), {"MapInfoConfigs": maps})
    write_json(os.path.join(data, "AiCarInfoConfigSheetSerializableSet.json"), {"AiCarInfoConfigs": ai})
    write_json(os.path.join(data, "DynamicLanguageSheetSerializableSet.json"), {"DynamicLanguages": texts})
    write_json(os.path.join(data, "AiCarNameSheetSerializableSet.json"),
               {"AiCarNames": [text_row(i, names) for i, names in enumerate(AI_NAMES)]})
    write_json(os.path.join(data, "pool.json"), {"PoolList": [
        {"Name": "Fire", "Template": "FX_Fire", "MaxCount": 6},
        {"Name": "Explosion", "Template": "FX_Explosion", "MaxCount": 4},
        {"Name": "Sparks", "Template": "FX_Sparks", "MaxCount": 8},
    ]})
    for name, *_rest, colour in CARS:
        write_json(os.path.join(args.out, "materials", name + "_Body.json"), car_material(colour))
        write_json(os.path.join(args.out, "materials", name + "_Spoiler.json"),
                   car_material([c * 0.6 for c in colour]))


if __name__ == "__main__":
    main()
