"""Every language of Oxbeam Shipyard beyond English and Chinese, translated from the English text.

A text is looked up whole in PHRASES, else matched against TEMPLATES (the builders' sentence
shapes), whose parts are translated in turn. `translate(column, english)` gives None for a text
nobody has translated yet; the table checker then names its key. Traditional Chinese is derived
from the Simplified text (texts.py). Keep texts short: they sit on buttons and in narrow rows.
"""

import re

LANGS = ["German", "Spanish", "French", "Indonesian", "Italian", "Japanese", "Korean",
         "Portuguese", "Russian", "Thai", "Turkish", "Vietnamese"]

# One line a text: English | German | Spanish | French | Indonesian | Italian | Japanese |
# Korean | Portuguese | Russian | Thai | Turkish | Vietnamese. "\n" stands for a line break.
_TABLE = r"""
# --- sites
Timber Yard|Holzplatz|Aserradero|Chantier de bois|Lahan Kayu|Deposito legname|木材置き場|목재 야적장|Pátio de madeira|Лесной склад|ลานไม้|Kereste Sahası|Bãi gỗ
Ore Mine|Erzmine|Mina de mineral|Mine de minerai|Tambang Bijih|Miniera|鉱山|광산|Mina de minério|Рудник|เหมืองแร่|Maden Ocağı|Mỏ quặng
Log Sorter|Holzsortierer|Clasificador de troncos|Tri des grumes|Penyortir Kayu|Smistatore tronchi|丸太仕分け場|원목 분류기|Triagem de toras|Сортировка брёвен|จุดคัดแยกไม้|Kütük Ayırıcı|Khu phân loại gỗ
Ore Sorter|Erzsortierer|Clasificador de mineral|Tri du minerai|Penyortir Bijih|Smistatore minerale|鉱石仕分け場|광석 분류기|Triagem de minério|Сортировка руды|จุดคัดแยกแร่|Cevher Ayırıcı|Khu phân loại quặng
Sawmill Line 1|Sägelinie 1|Línea de aserrado 1|Scierie 1|Lini Gergaji 1|Segheria 1|製材ライン1|제재 라인 1|Serraria 1|Лесопилка 1|สายเลื่อยไม้ 1|Kereste Hattı 1|Dây chuyền cưa 1
Sawmill Line 2|Sägelinie 2|Línea de aserrado 2|Scierie 2|Lini Gergaji 2|Segheria 2|製材ライン2|제재 라인 2|Serraria 2|Лесопилка 2|สายเลื่อยไม้ 2|Kereste Hattı 2|Dây chuyền cưa 2
Foundry Line 1|Gießereilinie 1|Fundición 1|Fonderie 1|Lini Pengecoran 1|Fonderia 1|製鉄ライン1|제철 라인 1|Fundição 1|Литейная линия 1|สายหลอมเหล็ก 1|Döküm Hattı 1|Dây chuyền đúc 1
Foundry Line 2|Gießereilinie 2|Fundición 2|Fonderie 2|Lini Pengecoran 2|Fonderia 2|製鉄ライン2|제철 라인 2|Fundição 2|Литейная линия 2|สายหลอมเหล็ก 2|Döküm Hattı 2|Dây chuyền đúc 2
Sawmill Lines|Sägelinien|Líneas de aserrado|Scieries|Lini Gergaji|Segherie|製材ライン|제재 라인|Serrarias|Лесопилки|สายเลื่อยไม้|Kereste Hatları|Dây chuyền cưa
Foundry Lines|Gießereilinien|Fundiciones|Fonderies|Lini Pengecoran|Fonderie|製鉄ライン|제철 라인|Fundições|Литейные линии|สายหลอมเหล็ก|Döküm Hatları|Dây chuyền đúc
Timber Gantry|Holzportalkran|Grúa de madera|Portique à bois|Gantri Kayu|Gru del legno|木材ガントリー|목재 갠트리|Pórtico de madeira|Кран для дерева|เครนไม้|Kereste Vinci|Cẩu trục gỗ
Steel Gantry|Stahlportalkran|Grúa de acero|Portique à acier|Gantri Baja|Gru dell'acciaio|鋼材ガントリー|강철 갠트리|Pórtico de aço|Кран для стали|เครนเหล็ก|Çelik Vinci|Cẩu trục thép
Dry Dock|Trockendock|Dique seco|Cale sèche|Dok Kering|Bacino|乾ドック|드라이 도크|Doca seca|Сухой док|อู่แห้ง|Kuru Havuz|Ụ tàu
Vault|Tresor|Cámara|Coffre|Brankas|Caveau|金庫|금고|Cofre|Хранилище|ห้องนิรภัย|Kasa|Kho bạc
# --- ships
Wooden Boat|Holzboot|Barca de madera|Bateau en bois|Perahu Kayu|Barca di legno|木造船|목선|Barco de madeira|Деревянная лодка|เรือไม้|Ahşap Tekne|Thuyền gỗ
Yacht|Jacht|Yate|Yacht|Kapal Pesiar|Yacht|ヨット|요트|Iate|Яхта|เรือยอชต์|Yat|Du thuyền
Custom Ship|Sonderschiff|Barco a medida|Navire sur mesure|Kapal Pesanan|Nave su misura|特注船|맞춤 선박|Navio sob medida|Заказное судно|เรือสั่งทำ|Özel Gemi|Tàu đặt riêng
Fishing Boat|Fischkutter|Pesquero|Chalutier|Kapal Nelayan|Peschereccio|漁船|어선|Barco de pesca|Рыболовное судно|เรือประมง|Balıkçı Teknesi|Tàu đánh cá
Research Vessel|Forschungsschiff|Buque científico|Navire de recherche|Kapal Riset|Nave da ricerca|調査船|연구선|Navio de pesquisa|Научное судно|เรือวิจัย|Araştırma Gemisi|Tàu nghiên cứu
Crane Ship|Kranschiff|Buque grúa|Navire-grue|Kapal Derek|Nave gru|クレーン船|크레인선|Navio-guindaste|Плавкран|เรือเครน|Vinç Gemisi|Tàu cần cẩu
Transport Ship|Transportschiff|Buque de transporte|Navire de transport|Kapal Angkut|Nave da trasporto|輸送船|수송선|Navio de transporte|Транспортное судно|เรือขนส่ง|Nakliye Gemisi|Tàu vận tải
Patrol Boat|Patrouillenboot|Patrullero|Patrouilleur|Kapal Patroli|Pattugliatore|巡視船|순찰정|Patrulheiro|Патрульный катер|เรือลาดตระเวน|Devriye Botu|Tàu tuần tra
Cargo Ship|Frachter|Carguero|Cargo|Kapal Kargo|Mercantile|貨物船|화물선|Cargueiro|Грузовое судно|เรือสินค้า|Yük Gemisi|Tàu chở hàng
Lifeboat|Rettungsboot|Bote salvavidas|Canot de sauvetage|Sekoci|Scialuppa|救命艇|구명정|Bote salva-vidas|Спасательная шлюпка|เรือชูชีพ|Can Filikası|Xuồng cứu sinh
Tanker|Tanker|Petrolero|Pétrolier|Kapal Tanker|Petroliera|タンカー|유조선|Petroleiro|Танкер|เรือบรรทุกน้ำมัน|Tanker|Tàu chở dầu
Engineering Ship|Arbeitsschiff|Buque de obras|Navire de chantier|Kapal Rekayasa|Nave da lavoro|作業船|작업선|Navio de obras|Инженерное судно|เรือวิศวกรรม|İş Gemisi|Tàu công trình
Passenger Ship|Passagierschiff|Buque de pasaje|Paquebot|Kapal Penumpang|Nave passeggeri|客船|여객선|Navio de passageiros|Пассажирское судно|เรือโดยสาร|Yolcu Gemisi|Tàu khách
Icebreaker|Eisbrecher|Rompehielos|Brise-glace|Kapal Pemecah Es|Rompighiaccio|砕氷船|쇄빙선|Quebra-gelo|Ледокол|เรือตัดน้ำแข็ง|Buzkıran|Tàu phá băng
Warship|Kriegsschiff|Buque de guerra|Navire de guerre|Kapal Perang|Nave da guerra|軍艦|군함|Navio de guerra|Военный корабль|เรือรบ|Savaş Gemisi|Tàu chiến
Cruise Ship|Kreuzfahrtschiff|Crucero|Paquebot de croisière|Kapal Pesiar Besar|Nave da crociera|クルーズ船|크루즈선|Navio de cruzeiro|Круизный лайнер|เรือสำราญ|Kruvaziyer|Tàu du lịch
Training Boat|Übungsboot|Barco de práctica|Bateau d'entraînement|Kapal Latihan|Barca scuola|練習船|연습선|Barco de treino|Учебная лодка|เรือฝึก|Eğitim Teknesi|Thuyền tập
# --- ship parts
Keel|Kiel|Quilla|Quille|Lunas|Chiglia|竜骨|용골|Quilha|Киль|กระดูกงู|Omurga|Sống tàu
Hull Bottom|Rumpfboden|Fondo del casco|Fond de coque|Dasar Lambung|Fondo dello scafo|船底|선저|Fundo do casco|Днище|ท้องเรือ|Karina|Đáy tàu
Bow|Bug|Proa|Proue|Haluan|Prua|船首|선수|Proa|Нос|หัวเรือ|Pruva|Mũi tàu
Stern|Heck|Popa|Poupe|Buritan|Poppa|船尾|선미|Popa|Корма|ท้ายเรือ|Kıç|Đuôi tàu
Port Side|Backbord|Babor|Bâbord|Sisi Kiri|Fiancata sinistra|左舷|좌현|Bombordo|Левый борт|กราบซ้าย|İskele|Mạn trái
Starboard Side|Steuerbord|Estribor|Tribord|Sisi Kanan|Fiancata destra|右舷|우현|Estibordo|Правый борт|กราบขวา|Sancak|Mạn phải
Deck|Deck|Cubierta|Pont|Geladak|Ponte|甲板|갑판|Convés|Палуба|ดาดฟ้า|Güverte|Boong
Propeller|Schiffsschraube|Hélice|Hélice|Baling-baling|Elica|スクリュー|프로펠러|Hélice|Винт|ใบจักร|Pervane|Chân vịt
Rudder|Ruder|Timón|Gouvernail|Kemudi|Timone|舵|방향타|Leme|Руль|หางเสือ|Dümen|Bánh lái
Mast|Mast|Mástil|Mât|Tiang|Albero|マスト|돛대|Mastro|Мачта|เสากระโดง|Direk|Cột buồm
Yard|Rah|Verga|Vergue|Andang|Pennone|帆桁|활대|Verga|Рей|คานใบเรือ|Seren|Trục buồm
Mainsail|Großsegel|Vela mayor|Grand-voile|Layar Utama|Randa|メインセイル|주돛|Vela grande|Грот|ใบเรือหลัก|Ana Yelken|Buồm chính
Foresail|Vorsegel|Vela de proa|Voile d'avant|Layar Depan|Fiocco|前帆|앞돛|Vela de proa|Фок|ใบเรือหน้า|Ön Yelken|Buồm mũi
Cabin|Kajüte|Camarote|Cabine|Kabin|Cabina|船室|선실|Cabine|Каюта|ห้องโดยสาร|Kamara|Khoang
Hatch|Luke|Escotilla|Écoutille|Palka|Boccaporto|ハッチ|해치|Escotilha|Люк|ช่องประตู|Ambar Kapağı|Cửa hầm
Railing|Reling|Barandilla|Bastingage|Pagar|Parapetto|手すり|난간|Amurada|Леер|ราวกั้น|Korkuluk|Lan can
Anchor|Anker|Ancla|Ancre|Jangkar|Ancora|錨|닻|Âncora|Якорь|สมอเรือ|Çapa|Mỏ neo
Oars|Ruder (Riemen)|Remos|Avirons|Dayung|Remi|オール|노|Remos|Вёсла|ไม้พาย|Kürekler|Mái chèo
Barrels|Fässer|Barriles|Tonneaux|Tong|Botti|樽|통|Barris|Бочки|ถังไม้|Fıçılar|Thùng gỗ
Lantern|Laterne|Farol|Lanterne|Lentera|Lanterna|ランタン|랜턴|Lanterna|Фонарь|ตะเกียง|Fener|Đèn lồng
Flag|Flagge|Bandera|Drapeau|Bendera|Bandiera|旗|깃발|Bandeira|Флаг|ธง|Bayrak|Cờ
Wheelhouse|Steuerhaus|Puente de mando|Timonerie|Ruang Kemudi|Timoneria|操舵室|조타실|Casa do leme|Рубка|ห้องถือท้าย|Kaptan Köşkü|Buồng lái
Windscreen|Windschutzscheibe|Parabrisas|Pare-brise|Kaca Depan|Parabrezza|風防|방풍 유리|Para-brisa|Ветровое стекло|กระจกบังลม|Ön Cam|Kính chắn gió
Hardtop|Hardtop|Techo rígido|Hard-top|Atap Kaku|Hard top|ハードトップ|하드톱|Capota rígida|Жёсткая крыша|หลังคาแข็ง|Sert Tente|Mái cứng
Antenna|Antenne|Antena|Antenne|Antena|Antenna|アンテナ|안테나|Antena|Антенна|เสาอากาศ|Anten|Ăng-ten
Radar|Radar|Radar|Radar|Radar|Radar|レーダー|레이더|Radar|Радар|เรดาร์|Radar|Ra-đa
Swim Platform|Badeplattform|Plataforma de baño|Plateforme de bain|Dek Renang|Plancetta|スイムデッキ|수영 플랫폼|Plataforma de banho|Купальная платформа|แท่นลงน้ำ|Yüzme Platformu|Bệ bơi
Sun Pads|Sonnenliegen|Solárium|Bains de soleil|Kasur Berjemur|Prendisole|サンパッド|선베드|Espreguiçadeiras|Лежаки|เบาะอาบแดด|Güneşlenme Minderi|Đệm tắm nắng
Tender|Beiboot|Auxiliar|Annexe|Sekoci Kecil|Tender|テンダー|텐더 보트|Bote auxiliar|Тендер|เรือเล็ก|Servis Botu|Xuồng phụ
Upper Cabin|Oberdeckkajüte|Camarote superior|Cabine haute|Kabin Atas|Cabina superiore|上部船室|상층 선실|Cabine superior|Верхняя каюта|ห้องโดยสารชั้นบน|Üst Kamara|Khoang trên
Funnel|Schornstein|Chimenea|Cheminée|Cerobong|Fumaiolo|煙突|굴뚝|Chaminé|Труба|ปล่องไฟ|Baca|Ống khói
Portholes|Bullaugen|Ojos de buey|Hublots|Jendela Bulat|Oblò|舷窓|현창|Vigias|Иллюминаторы|หน้าต่างกลม|Lumbuzlar|Cửa sổ tròn
Trim Stripe|Zierstreifen|Franja decorativa|Liseré|Garis Hias|Fascia decorativa|装飾ライン|장식 띠|Faixa decorativa|Декоративная полоса|แถบตกแต่ง|Süs Şeridi|Sọc trang trí
Flagpole|Flaggenmast|Asta|Mât de pavillon|Tiang Bendera|Pennone|旗竿|깃대|Mastro da bandeira|Флагшток|เสาธง|Bayrak Direği|Cột cờ
Boom|Baum|Botavara|Bôme|Boom|Boma|ブーム|붐|Retranca|Стрела|บูม|Bumba|Cần cẩu phụ
Net|Netz|Red|Filet|Jaring|Rete|網|그물|Rede|Сеть|อวน|Ağ|Lưới
Winch|Winde|Cabrestante|Treuil|Derek Tali|Verricello|ウインチ|윈치|Guincho|Лебёдка|กว้าน|Vinç Makarası|Tời
Fish Hold|Fischraum|Bodega de pesca|Cale à poisson|Palka Ikan|Stiva del pesce|魚倉|어창|Porão de peixe|Рыбный трюм|ห้องเก็บปลา|Balık Ambarı|Hầm cá
Buoys|Bojen|Boyas|Bouées|Pelampung|Boe|ブイ|부표|Boias|Буи|ทุ่น|Şamandıralar|Phao
Searchlight|Suchscheinwerfer|Reflector|Projecteur|Lampu Sorot|Faro|探照灯|탐조등|Holofote|Прожектор|ไฟฉาย|Projektör|Đèn pha
Life Rings|Rettungsringe|Salvavidas|Bouées de sauvetage|Pelampung Penolong|Salvagenti|救命浮輪|구명 튜브|Boias salva-vidas|Спасательные круги|ห่วงชูชีพ|Can Simitleri|Phao cứu sinh
Laboratory|Labor|Laboratorio|Laboratoire|Laboratorium|Laboratorio|研究室|연구실|Laboratório|Лаборатория|ห้องแล็บ|Laboratuvar|Phòng thí nghiệm
A-Frame|A-Rahmen|Pórtico en A|Portique en A|Rangka A|Portale ad A|Aフレーム|A 프레임|Pórtico em A|А-рама|โครงรูปตัว A|A Çerçeve|Khung chữ A
Crane|Kran|Grúa|Grue|Derek|Gru|クレーン|크레인|Guindaste|Кран|เครน|Vinç|Cần cẩu
Helideck|Hubschrauberdeck|Helipuerto|Héliport|Landasan Heli|Eliponte|ヘリ甲板|헬기 갑판|Heliponto|Вертолётная площадка|ลานจอดเฮลิคอปเตอร์|Helikopter Pisti|Sân đỗ trực thăng
Sampler|Probennehmer|Muestreador|Préleveur|Alat Sampel|Campionatore|採取機|채취기|Amostrador|Пробоотборник|เครื่องเก็บตัวอย่าง|Numune Alıcı|Thiết bị lấy mẫu
Crane Pedestal|Kransockel|Base de grúa|Socle de grue|Dudukan Derek|Basamento gru|クレーン台座|크레인 받침대|Base do guindaste|Основание крана|ฐานเครน|Vinç Kaidesi|Bệ cẩu
Crane House|Kranhaus|Cabina de grúa|Cabine de grue|Rumah Derek|Cabina gru|クレーン室|크레인 하우스|Cabine do guindaste|Кабина крана|ห้องเครน|Vinç Kabini|Buồng cẩu
Crane Jib|Kranausleger|Pluma|Flèche de grue|Lengan Derek|Braccio gru|クレーンジブ|크레인 지브|Lança do guindaste|Стрела крана|แขนเครน|Vinç Bumu|Cần cẩu chính
Hook|Haken|Gancho|Crochet|Kait|Gancio|フック|갈고리|Gancho|Крюк|ตะขอ|Kanca|Móc cẩu
Hoist Rope|Hubseil|Cable de izado|Câble de levage|Tali Angkat|Fune di sollevamento|巻上げ索|호이스트 로프|Cabo de içar|Подъёмный трос|ลวดยก|Kaldırma Halatı|Cáp nâng
Counterweight|Gegengewicht|Contrapeso|Contrepoids|Pemberat|Contrappeso|カウンターウェイト|평형추|Contrapeso|Противовес|ตุ้มถ่วง|Karşı Ağırlık|Đối trọng
Stabilisers|Stützen|Estabilizadores|Stabilisateurs|Penstabil|Stabilizzatori|アウトリガー|아웃리거|Estabilizadores|Аутригеры|ขาค้ำ|Destek Ayakları|Chân chống
Hatch Covers|Lukendeckel|Tapas de escotilla|Panneaux de cale|Tutup Palka|Coperchi di stiva|ハッチカバー|해치 커버|Tampas de escotilha|Крышки люков|ฝาระวาง|Ambar Kapakları|Nắp hầm hàng
Forward Containers|Vordere Container|Contenedores de proa|Conteneurs avant|Kontainer Depan|Container di prua|前部コンテナ|앞쪽 컨테이너|Contêineres de proa|Носовые контейнеры|ตู้สินค้าหน้า|Ön Konteynerler|Công-te-nơ mũi
Middle Containers|Mittlere Container|Contenedores centrales|Conteneurs centraux|Kontainer Tengah|Container centrali|中部コンテナ|가운데 컨테이너|Contêineres centrais|Средние контейнеры|ตู้สินค้ากลาง|Orta Konteynerler|Công-te-nơ giữa
Aft Containers|Hintere Container|Contenedores de popa|Conteneurs arrière|Kontainer Belakang|Container di poppa|後部コンテナ|뒤쪽 컨테이너|Contêineres de popa|Кормовые контейнеры|ตู้สินค้าท้าย|Arka Konteynerler|Công-te-nơ đuôi
Deck Gun|Deckgeschütz|Cañón de cubierta|Canon de pont|Meriam Geladak|Cannone di coperta|甲板砲|갑판포|Canhão de convés|Палубное орудие|ปืนดาดฟ้า|Güverte Topu|Pháo boong
Gun Mount|Geschützlafette|Afuste|Affût|Dudukan Senjata|Affusto|銃座|기관총좌|Reparo de arma|Пулемётная установка|ฐานปืน|Silah Yuvası|Bệ súng
Fast Boat|Schnellboot|Lancha rápida|Vedette|Perahu Cepat|Motoscafo|高速艇|고속정|Lancha rápida|Быстроходный катер|เรือเร็ว|Sürat Teknesi|Xuồng cao tốc
Forward Hold|Vorderer Laderaum|Bodega de proa|Cale avant|Palka Depan|Stiva di prua|前部貨物倉|앞쪽 화물창|Porão de proa|Носовой трюм|ระวางหน้า|Ön Ambar|Hầm hàng mũi
Aft Hold|Hinterer Laderaum|Bodega de popa|Cale arrière|Palka Belakang|Stiva di poppa|後部貨物倉|뒤쪽 화물창|Porão de popa|Кормовой трюм|ระวางท้าย|Arka Ambar|Hầm hàng đuôi
Forward Derrick|Vorderer Ladebaum|Pluma de proa|Mât de charge avant|Derek Depan|Picco di prua|前部デリック|앞쪽 데릭|Pau de carga de proa|Носовая грузовая стрела|ปั้นจั่นหน้า|Ön Bumba|Cần trục mũi
Aft Derrick|Hinterer Ladebaum|Pluma de popa|Mât de charge arrière|Derek Belakang|Picco di poppa|後部デリック|뒤쪽 데릭|Pau de carga de popa|Кормовая грузовая стрела|ปั้นจั่นท้าย|Arka Bumba|Cần trục đuôi
Cargo|Ladung|Carga|Cargaison|Muatan|Carico|積み荷|화물|Carga|Груз|สินค้า|Yük|Hàng hóa
Fenders|Fender|Defensas|Pare-battages|Fender|Parabordi|防舷材|펜더|Defensas|Кранцы|กันชนเรือ|Usturmaçalar|Đệm va
Signal Lamp|Signallampe|Lámpara de señales|Lampe de signalisation|Lampu Sinyal|Lampada di segnalazione|信号灯|신호등|Lâmpada de sinal|Сигнальный фонарь|ไฟสัญญาณ|İşaret Lambası|Đèn tín hiệu
Towing Bitt|Schleppoller|Bita de remolque|Bitte de remorquage|Tiang Tambat|Bitta di rimorchio|曳航ビット|예인 비트|Cabeço de reboque|Буксирный кнехт|หลักผูกลาก|Çekme Babası|Cọc kéo
Life Raft|Rettungsinsel|Balsa salvavidas|Radeau de survie|Rakit Penolong|Zattera di salvataggio|救命いかだ|구명 뗏목|Balsa salva-vidas|Спасательный плот|แพชูชีพ|Can Salı|Bè cứu sinh
Forward Tanks|Vordere Tanks|Tanques de proa|Citernes avant|Tangki Depan|Cisterne di prua|前部タンク|앞쪽 탱크|Tanques de proa|Носовые танки|ถังหน้า|Ön Tanklar|Bồn mũi
Middle Tanks|Mittlere Tanks|Tanques centrales|Citernes centrales|Tangki Tengah|Cisterne centrali|中部タンク|가운데 탱크|Tanques centrais|Средние танки|ถังกลาง|Orta Tanklar|Bồn giữa
Aft Tanks|Hintere Tanks|Tanques de popa|Citernes arrière|Tangki Belakang|Cisterne di poppa|後部タンク|뒤쪽 탱크|Tanques de popa|Кормовые танки|ถังท้าย|Arka Tanklar|Bồn đuôi
Pipeline|Rohrleitung|Tubería|Canalisation|Pipa|Condotta|配管|배관|Tubulação|Трубопровод|ท่อส่ง|Boru Hattı|Đường ống
Loading Arm|Ladearm|Brazo de carga|Bras de chargement|Lengan Muat|Braccio di carico|ローディングアーム|로딩 암|Braço de carga|Наливной стендер|แขนขนถ่าย|Yükleme Kolu|Cần nạp
Derrick|Bohrturm|Torre de perforación|Derrick|Menara Bor|Torre di trivellazione|掘削やぐら|시추탑|Torre de perfuração|Буровая вышка|หอเจาะ|Sondaj Kulesi|Tháp khoan
Drill Pipe|Bohrgestänge|Tubería de perforación|Tige de forage|Pipa Bor|Asta di trivellazione|ドリルパイプ|드릴 파이프|Tubo de perfuração|Бурильная труба|ก้านเจาะ|Sondaj Borusu|Cần khoan
Pipe Rack|Rohrgestell|Estante de tubos|Râtelier à tubes|Rak Pipa|Rastrelliera tubi|パイプラック|파이프 랙|Suporte de tubos|Трубный стеллаж|ชั้นวางท่อ|Boru Rafı|Giá ống
First Deck Cabins|Kabinen Deck 1|Camarotes cubierta 1|Cabines pont 1|Kabin Dek 1|Cabine ponte 1|1層客室|1층 객실|Cabines convés 1|Каюты 1-й палубы|ห้องพักชั้น 1|1. Kat Kamaraları|Khoang tầng 1
Second Deck Cabins|Kabinen Deck 2|Camarotes cubierta 2|Cabines pont 2|Kabin Dek 2|Cabine ponte 2|2層客室|2층 객실|Cabines convés 2|Каюты 2-й палубы|ห้องพักชั้น 2|2. Kat Kamaraları|Khoang tầng 2
Third Deck Cabins|Kabinen Deck 3|Camarotes cubierta 3|Cabines pont 3|Kabin Dek 3|Cabine ponte 3|3層客室|3층 객실|Cabines convés 3|Каюты 3-й палубы|ห้องพักชั้น 3|3. Kat Kamaraları|Khoang tầng 3
Fourth Deck Cabins|Kabinen Deck 4|Camarotes cubierta 4|Cabines pont 4|Kabin Dek 4|Cabine ponte 4|4層客室|4층 객실|Cabines convés 4|Каюты 4-й палубы|ห้องพักชั้น 4|4. Kat Kamaraları|Khoang tầng 4
Fifth Deck Cabins|Kabinen Deck 5|Camarotes cubierta 5|Cabines pont 5|Kabin Dek 5|Cabine ponte 5|5層客室|5층 객실|Cabines convés 5|Каюты 5-й палубы|ห้องพักชั้น 5|5. Kat Kamaraları|Khoang tầng 5
Sixth Deck Cabins|Kabinen Deck 6|Camarotes cubierta 6|Cabines pont 6|Kabin Dek 6|Cabine ponte 6|6層客室|6층 객실|Cabines convés 6|Каюты 6-й палубы|ห้องพักชั้น 6|6. Kat Kamaraları|Khoang tầng 6
Icebreaking Bow|Eisbrecherbug|Proa rompehielos|Étrave brise-glace|Haluan Pemecah Es|Prua rompighiaccio|砕氷船首|쇄빙 선수|Proa quebra-gelo|Ледокольный нос|หัวเรือตัดน้ำแข็ง|Buzkıran Pruva|Mũi phá băng
Port Ice Belt|Eisgürtel backbord|Cinturón de hielo babor|Ceinture glace bâbord|Sabuk Es Kiri|Cintura antighiaccio sx|左舷アイスベルト|좌현 빙대|Cinta de gelo bombordo|Ледовый пояс слева|แถบกันน้ำแข็งซ้าย|İskele Buz Kuşağı|Đai băng trái
Starboard Ice Belt|Eisgürtel steuerbord|Cinturón de hielo estribor|Ceinture glace tribord|Sabuk Es Kanan|Cintura antighiaccio dx|右舷アイスベルト|우현 빙대|Cinta de gelo estibordo|Ледовый пояс справа|แถบกันน้ำแข็งขวา|Sancak Buz Kuşağı|Đai băng phải
Foredeck|Vordeck|Cubierta de proa|Pont avant|Dek Depan|Coperta di prua|前甲板|앞갑판|Convés de proa|Бак|ดาดฟ้าหน้า|Baş Güverte|Boong mũi
Afterdeck|Achterdeck|Cubierta de popa|Pont arrière|Dek Belakang|Coperta di poppa|後甲板|뒷갑판|Convés de popa|Ют|ดาดฟ้าท้าย|Kıç Güverte|Boong đuôi
First Deckhouse|Deckshaus 1|Caseta 1|Rouf 1|Rumah Geladak 1|Tuga 1|1層甲板室|1층 갑판실|Casaria 1|Рубка 1-го яруса|ห้องบนดาดฟ้าชั้น 1|1. Güverte Köşkü|Lầu tầng 1
Second Deckhouse|Deckshaus 2|Caseta 2|Rouf 2|Rumah Geladak 2|Tuga 2|2層甲板室|2층 갑판실|Casaria 2|Рубка 2-го яруса|ห้องบนดาดฟ้าชั้น 2|2. Güverte Köşkü|Lầu tầng 2
Third Deckhouse|Deckshaus 3|Caseta 3|Rouf 3|Rumah Geladak 3|Tuga 3|3層甲板室|3층 갑판실|Casaria 3|Рубка 3-го яруса|ห้องบนดาดฟ้าชั้น 3|3. Güverte Köşkü|Lầu tầng 3
Port Bridge Wing|Brückennock backbord|Alerón de babor|Aileron bâbord|Sayap Anjungan Kiri|Aletta di plancia sx|左舷ウィング|좌현 브리지 윙|Asa de bombordo|Левое крыло мостика|ปีกสะพานซ้าย|İskele Köprü Kanadı|Cánh buồng lái trái
Starboard Bridge Wing|Brückennock steuerbord|Alerón de estribor|Aileron tribord|Sayap Anjungan Kanan|Aletta di plancia dx|右舷ウィング|우현 브리지 윙|Asa de estibordo|Правое крыло мостика|ปีกสะพานขวา|Sancak Köprü Kanadı|Cánh buồng lái phải
Port Searchlight|Scheinwerfer backbord|Reflector de babor|Projecteur bâbord|Lampu Sorot Kiri|Faro sinistro|左舷探照灯|좌현 탐조등|Holofote de bombordo|Левый прожектор|ไฟฉายซ้าย|İskele Projektörü|Đèn pha trái
Starboard Searchlight|Scheinwerfer steuerbord|Reflector de estribor|Projecteur tribord|Lampu Sorot Kanan|Faro destro|右舷探照灯|우현 탐조등|Holofote de estibordo|Правый прожектор|ไฟฉายขวา|Sancak Projektörü|Đèn pha phải
Hangar|Hangar|Hangar|Hangar|Hanggar|Hangar|格納庫|격납고|Hangar|Ангар|โรงเก็บเครื่องบิน|Hangar|Nhà chứa
Forward Crane|Vorderer Kran|Grúa de proa|Grue avant|Derek Depan|Gru di prua|前部クレーン|앞쪽 크레인|Guindaste de proa|Носовой кран|เครนหน้า|Ön Vinç|Cẩu mũi
Aft Crane|Hinterer Kran|Grúa de popa|Grue arrière|Derek Belakang|Gru di poppa|後部クレーン|뒤쪽 크레인|Guindaste de popa|Кормовой кран|เครนท้าย|Arka Vinç|Cẩu đuôi
Port Lifeboat|Rettungsboot backbord|Bote de babor|Canot bâbord|Sekoci Kiri|Scialuppa sinistra|左舷救命艇|좌현 구명정|Bote de bombordo|Левая шлюпка|เรือชูชีพซ้าย|İskele Filikası|Xuồng cứu sinh trái
Starboard Lifeboat|Rettungsboot steuerbord|Bote de estribor|Canot tribord|Sekoci Kanan|Scialuppa destra|右舷救命艇|우현 구명정|Bote de estibordo|Правая шлюпка|เรือชูชีพขวา|Sancak Filikası|Xuồng cứu sinh phải
Gangway|Gangway|Pasarela|Passerelle|Tangga Kapal|Passerella|舷梯|현문 사다리|Prancha|Трап|บันไดเรือ|Borda İskelesi|Cầu thang mạn
Port Balconies|Balkone backbord|Balcones de babor|Balcons bâbord|Balkon Kiri|Balconi a sinistra|左舷バルコニー|좌현 발코니|Varandas de bombordo|Балконы левого борта|ระเบียงซ้าย|İskele Balkonları|Ban công trái
Starboard Balconies|Balkone steuerbord|Balcones de estribor|Balcons tribord|Balkon Kanan|Balconi a destra|右舷バルコニー|우현 발코니|Varandas de estibordo|Балконы правого борта|ระเบียงขวา|Sancak Balkonları|Ban công phải
Pool|Pool|Piscina|Piscine|Kolam Renang|Piscina|プール|수영장|Piscina|Бассейн|สระว่ายน้ำ|Havuz|Hồ bơi
Water Slide|Wasserrutsche|Tobogán|Toboggan|Seluncuran Air|Scivolo|ウォータースライダー|워터 슬라이드|Toboágua|Водяная горка|สไลเดอร์น้ำ|Su Kaydırağı|Máng trượt nước
Sun Deck|Sonnendeck|Solárium|Pont soleil|Dek Matahari|Ponte sole|サンデッキ|선덱|Solário|Солнечная палуба|ดาดฟ้าอาบแดด|Güneş Güvertesi|Boong tắm nắng
Dome Restaurant|Kuppelrestaurant|Restaurante cúpula|Restaurant sous dôme|Restoran Kubah|Ristorante a cupola|ドームレストラン|돔 레스토랑|Restaurante da cúpula|Ресторан под куполом|ร้านอาหารโดม|Kubbe Restoran|Nhà hàng mái vòm
Theatre|Theater|Teatro|Théâtre|Teater|Teatro|劇場|극장|Teatro|Театр|โรงละคร|Tiyatro|Nhà hát
Port Lifeboat 1|Rettungsboot backbord 1|Bote de babor 1|Canot bâbord 1|Sekoci Kiri 1|Scialuppa sinistra 1|左舷救命艇1|좌현 구명정 1|Bote de bombordo 1|Левая шлюпка 1|เรือชูชีพซ้าย 1|İskele Filikası 1|Xuồng trái 1
Port Lifeboat 2|Rettungsboot backbord 2|Bote de babor 2|Canot bâbord 2|Sekoci Kiri 2|Scialuppa sinistra 2|左舷救命艇2|좌현 구명정 2|Bote de bombordo 2|Левая шлюпка 2|เรือชูชีพซ้าย 2|İskele Filikası 2|Xuồng trái 2
Port Lifeboat 3|Rettungsboot backbord 3|Bote de babor 3|Canot bâbord 3|Sekoci Kiri 3|Scialuppa sinistra 3|左舷救命艇3|좌현 구명정 3|Bote de bombordo 3|Левая шлюпка 3|เรือชูชีพซ้าย 3|İskele Filikası 3|Xuồng trái 3
Starboard Lifeboat 1|Rettungsboot steuerbord 1|Bote de estribor 1|Canot tribord 1|Sekoci Kanan 1|Scialuppa destra 1|右舷救命艇1|우현 구명정 1|Bote de estibordo 1|Правая шлюпка 1|เรือชูชีพขวา 1|Sancak Filikası 1|Xuồng phải 1
Starboard Lifeboat 2|Rettungsboot steuerbord 2|Bote de estribor 2|Canot tribord 2|Sekoci Kanan 2|Scialuppa destra 2|右舷救命艇2|우현 구명정 2|Bote de estibordo 2|Правая шлюпка 2|เรือชูชีพขวา 2|Sancak Filikası 2|Xuồng phải 2
Starboard Lifeboat 3|Rettungsboot steuerbord 3|Bote de estribor 3|Canot tribord 3|Sekoci Kanan 3|Scialuppa destra 3|右舷救命艇3|우현 구명정 3|Bote de estibordo 3|Правая шлюпка 3|เรือชูชีพขวา 3|Sancak Filikası 3|Xuồng phải 3
Nameplate|Namensschild|Placa del nombre|Plaque du nom|Papan Nama|Targa|船名板|명판|Placa do nome|Табличка с именем|ป้ายชื่อ|İsim Levhası|Bảng tên
Superstructure|Aufbauten|Superestructura|Superstructure|Bangunan Atas|Sovrastruttura|上部構造|상부 구조물|Superestrutura|Надстройка|โครงสร้างส่วนบน|Üst Yapı|Thượng tầng
Bridge|Brücke|Puente|Passerelle de commandement|Anjungan|Plancia|艦橋|함교|Ponte de comando|Мостик|สะพานเดินเรือ|Köprü|Đài chỉ huy
Main Mast|Hauptmast|Palo mayor|Grand mât|Tiang Utama|Albero maestro|メインマスト|주 마스트|Mastro principal|Грот-мачта|เสาหลัก|Ana Direk|Cột chính
Forward Gun Turret|Vorderer Geschützturm|Torreta de proa|Tourelle avant|Menara Meriam Depan|Torretta di prua|前部砲塔|앞쪽 포탑|Torre de proa|Носовая башня|ป้อมปืนหน้า|Ön Top Kulesi|Tháp pháo mũi
Aft Gun Turret|Hinterer Geschützturm|Torreta de popa|Tourelle arrière|Menara Meriam Belakang|Torretta di poppa|後部砲塔|뒤쪽 포탑|Torre de popa|Кормовая башня|ป้อมปืนท้าย|Arka Top Kulesi|Tháp pháo đuôi
Missile Launcher|Raketenwerfer|Lanzamisiles|Lance-missiles|Peluncur Rudal|Lanciamissili|ミサイル発射機|미사일 발사기|Lança-mísseis|Ракетная установка|เครื่องยิงขีปนาวุธ|Füze Rampası|Bệ phóng tên lửa
Close-in Gun|Nahbereichsgeschütz|Cañón de defensa|Canon de défense|Meriam Jarak Dekat|Cannone ravvicinato|近接防御砲|근접 방어포|Canhão de defesa|Зенитный автомат|ปืนป้องกันระยะใกล้|Yakın Savunma Topu|Pháo phòng thủ tầm gần
Ensign|Flagge am Heck|Pabellón|Pavillon|Bendera Kapal|Bandiera di poppa|軍艦旗|군함기|Bandeira de popa|Кормовой флаг|ธงเรือ|Sancak Bayrağı|Cờ hiệu
Hull|Rumpf|Casco|Coque|Lambung|Scafo|船体|선체|Casco|Корпус|ตัวเรือ|Gövde|Thân tàu
# --- player levels
Apprentice Shipwright|Schiffbaulehrling|Aprendiz de carpintero naval|Apprenti charpentier|Magang Pembuat Kapal|Apprendista carpentiere|見習い船大工|견습 조선공|Aprendiz de carpinteiro naval|Ученик корабела|ช่างต่อเรือฝึกหัด|Çırak Gemi Ustası|Thợ đóng tàu tập sự
Shipwright|Schiffbauer|Carpintero naval|Charpentier naval|Pembuat Kapal|Carpentiere navale|船大工|조선공|Carpinteiro naval|Корабел|ช่างต่อเรือ|Gemi Ustası|Thợ đóng tàu
Skilled Shipwright|Erfahrener Schiffbauer|Carpintero experto|Charpentier confirmé|Pembuat Kapal Mahir|Carpentiere esperto|熟練船大工|숙련 조선공|Carpinteiro experiente|Опытный корабел|ช่างต่อเรือชำนาญ|Usta Gemi Yapımcısı|Thợ đóng tàu lành nghề
Dock Foreman|Dockmeister|Capataz del dique|Chef de cale|Mandor Dok|Capo bacino|ドック職長|도크 반장|Mestre da doca|Мастер дока|หัวหน้าอู่|Havuz Ustabaşı|Quản đốc ụ tàu
Shipbuilding Technician|Schiffbautechniker|Técnico naval|Technicien naval|Teknisi Perkapalan|Tecnico navale|造船技師|조선 기술자|Técnico naval|Техник-судостроитель|ช่างเทคนิคต่อเรือ|Gemi İnşa Teknisyeni|Kỹ thuật viên đóng tàu
Shipbuilding Engineer|Schiffbauingenieur|Ingeniero naval|Ingénieur naval|Insinyur Perkapalan|Ingegnere navale|造船技術者|조선 엔지니어|Engenheiro naval|Инженер-судостроитель|วิศวกรต่อเรือ|Gemi İnşa Mühendisi|Kỹ sư đóng tàu
Senior Engineer|Oberingenieur|Ingeniero jefe|Ingénieur en chef|Insinyur Senior|Ingegnere capo|上級技術者|수석 엔지니어|Engenheiro-chefe|Главный инженер|วิศวกรอาวุโส|Kıdemli Mühendis|Kỹ sư trưởng
Yard Supervisor|Werftaufseher|Supervisor del astillero|Superviseur du chantier|Pengawas Galangan|Supervisore del cantiere|造船所主任|조선소 감독|Supervisor do estaleiro|Начальник цеха|ผู้ควบคุมอู่|Tersane Şefi|Giám sát xưởng
Yard Manager|Werftleiter|Gerente del astillero|Gérant du chantier|Manajer Galangan|Direttore del cantiere|造船所長|조선소장|Gerente do estaleiro|Управляющий верфью|ผู้จัดการอู่|Tersane Müdürü|Quản lý xưởng
Yard Director|Werftdirektor|Director del astillero|Directeur du chantier|Direktur Galangan|Direttore generale|造船所総裁|조선소 대표|Diretor do estaleiro|Директор верфи|ผู้อำนวยการอู่|Tersane Direktörü|Giám đốc xưởng
Master Builder|Baumeister|Maestro constructor|Maître bâtisseur|Ahli Pembangun|Mastro costruttore|造船の匠|조선 명장|Mestre construtor|Мастер-строитель|ปรมาจารย์ต่อเรือ|Usta İnşaatçı|Bậc thầy đóng tàu
Harbour Celebrity|Hafenberühmtheit|Celebridad del puerto|Célébrité du port|Tokoh Pelabuhan|Celebrità del porto|港の有名人|항구의 유명인|Celebridade do porto|Знаменитость порта|คนดังแห่งท่าเรือ|Liman Ünlüsü|Người nổi tiếng bến cảng
Maritime Magnate|Reeder-Magnat|Magnate marítimo|Magnat maritime|Raja Maritim|Magnate marittimo|海運王候補|해운 거물|Magnata marítimo|Морской магнат|เจ้าพ่อการเดินเรือ|Denizcilik Patronu|Ông trùm hàng hải
Shipping King|Reederkönig|Rey naviero|Roi de l'armement|Raja Perkapalan|Re degli armatori|海運王|해운왕|Rei dos armadores|Король судоходства|ราชาเรือ|Gemi Kralı|Vua tàu biển
Legendary Shipping King|Legendärer Reederkönig|Rey naviero legendario|Roi légendaire de l'armement|Raja Perkapalan Legendaris|Leggendario re degli armatori|伝説の海運王|전설의 해운왕|Rei lendário dos armadores|Легендарный король судоходства|ราชาเรือในตำนาน|Efsanevi Gemi Kralı|Vua tàu biển huyền thoại
# --- staff skills and item names
Higher unit price|Höherer Stückpreis|Precio unitario mayor|Prix unitaire accru|Harga Satuan Naik|Prezzo unitario più alto|単価アップ|단가 상승|Preço unitário maior|Выше цена за штуку|ราคาต่อหน่วยสูงขึ้น|Daha Yüksek Birim Fiyat|Tăng đơn giá
Faster work|Schnellere Arbeit|Trabajo más rápido|Travail plus rapide|Kerja Lebih Cepat|Lavoro più rapido|作業スピードアップ|작업 속도 상승|Trabalho mais rápido|Быстрее работа|ทำงานเร็วขึ้น|Daha Hızlı Çalışma|Làm việc nhanh hơn
Shorter upgrades|Kürzere Ausbauten|Mejoras más cortas|Améliorations plus courtes|Peningkatan Lebih Singkat|Potenziamenti più brevi|アップグレード短縮|업그레이드 단축|Melhorias mais curtas|Быстрее улучшения|อัปเกรดเร็วขึ้น|Daha Kısa Yükseltmeler|Nâng cấp nhanh hơn
Timber Truck|Holzlaster|Camión de madera|Camion à bois|Truk Kayu|Camion del legname|木材トラック|목재 트럭|Caminhão de madeira|Лесовоз|รถบรรทุกไม้|Kereste Kamyonu|Xe tải gỗ
Ore Truck|Erzlaster|Camión de mineral|Camion à minerai|Truk Bijih|Camion del minerale|鉱石トラック|광석 트럭|Caminhão de minério|Рудовоз|รถบรรทุกแร่|Cevher Kamyonu|Xe tải quặng
Lumberjacks|Holzfäller|Leñadores|Bûcherons|Penebang|Boscaioli|木こり|벌목꾼|Lenhadores|Лесорубы|คนตัดไม้|Oduncular|Tiều phu
Miners|Bergleute|Mineros|Mineurs|Penambang|Minatori|鉱夫|광부|Mineiros|Шахтёры|คนงานเหมือง|Madenciler|Thợ mỏ
Plank Forklift|Bretterstapler|Carretilla de tablas|Chariot à planches|Forklift Papan|Muletto delle assi|板材フォークリフト|판재 지게차|Empilhadeira de tábuas|Погрузчик досок|รถยกแผ่นไม้|Tahta Forkliftı|Xe nâng ván
Plate Forklift|Plattenstapler|Carretilla de chapas|Chariot à tôles|Forklift Pelat|Muletto delle lamiere|鋼板フォークリフト|강판 지게차|Empilhadeira de chapas|Погрузчик листов|รถยกแผ่นเหล็ก|Levha Forkliftı|Xe nâng thép tấm
Second Sawmill Line|Zweite Sägelinie|Segunda línea de aserrado|Deuxième scierie|Lini Gergaji Kedua|Seconda segheria|第2製材ライン|제2 제재 라인|Segunda serraria|Вторая лесопилка|สายเลื่อยไม้ที่สอง|İkinci Kereste Hattı|Dây chuyền cưa thứ hai
Second Foundry Line|Zweite Gießereilinie|Segunda fundición|Deuxième fonderie|Lini Pengecoran Kedua|Seconda fonderia|第2製鉄ライン|제2 제철 라인|Segunda fundição|Вторая литейная линия|สายหลอมเหล็กที่สอง|İkinci Döküm Hattı|Dây chuyền đúc thứ hai
No prerequisite|Keine Voraussetzung|Sin requisito previo|Aucun prérequis|Tanpa prasyarat|Nessun prerequisito|前提条件なし|선행 조건 없음|Sem pré-requisito|Без условий|ไม่มีเงื่อนไขก่อนหน้า|Ön koşul yok|Không cần điều kiện
Deliver it for an extra reward|Liefern und Bonus kassieren|Entrégalo y gana un extra|Livrez-le pour un bonus|Kirim untuk hadiah tambahan|Consegnala per un premio extra|納品でボーナス報酬|납품하면 추가 보상|Entregue e ganhe um bônus|Сдайте заказ и получите бонус|ส่งมอบเพื่อรับรางวัลพิเศษ|Teslim et, ekstra ödül kazan|Giao tàu để nhận thêm thưởng
# --- site descriptions
Lumberjacks fell trees and trucks take the logs to the conveyor.|Holzfäller fällen Bäume, Lkw bringen die Stämme zum Förderband.|Los leñadores talan árboles y los camiones llevan los troncos a la cinta.|Les bûcherons abattent les arbres, les camions portent les grumes au tapis.|Penebang menebang pohon, truk membawa kayu ke konveyor.|I boscaioli abbattono gli alberi e i camion portano i tronchi al nastro.|木こりが木を切り、トラックが丸太をコンベアへ運びます。|벌목꾼이 나무를 베고 트럭이 원목을 컨베이어로 옮깁니다.|Lenhadores cortam árvores e caminhões levam as toras à esteira.|Лесорубы валят деревья, грузовики везут брёвна к конвейеру.|คนตัดไม้โค่นต้นไม้ และรถบรรทุกขนซุงไปที่สายพาน|Oduncular ağaç keser, kamyonlar kütükleri banda taşır.|Tiều phu đốn cây, xe tải chở gỗ tới băng chuyền.
Miners dig ore and trucks take it to the conveyor.|Bergleute fördern Erz, Lkw bringen es zum Förderband.|Los mineros extraen mineral y los camiones lo llevan a la cinta.|Les mineurs extraient le minerai, les camions le portent au tapis.|Penambang menggali bijih, truk membawanya ke konveyor.|I minatori scavano il minerale e i camion lo portano al nastro.|鉱夫が鉱石を掘り、トラックがコンベアへ運びます。|광부가 광석을 캐고 트럭이 컨베이어로 옮깁니다.|Mineiros extraem minério e caminhões o levam à esteira.|Шахтёры добывают руду, грузовики везут её к конвейеру.|คนงานขุดแร่ และรถบรรทุกขนแร่ไปที่สายพาน|Madenciler cevher çıkarır, kamyonlar banda taşır.|Thợ mỏ đào quặng, xe tải chở tới băng chuyền.
Sends every log to the less busy sawmill line.|Schickt jeden Stamm zur freieren Sägelinie.|Envía cada tronco a la línea de aserrado menos ocupada.|Envoie chaque grume à la scierie la moins chargée.|Mengirim setiap kayu ke lini gergaji yang lebih senggang.|Manda ogni tronco alla segheria meno occupata.|丸太を空いている製材ラインへ送ります。|원목을 덜 바쁜 제재 라인으로 보냅니다.|Envia cada tora à serraria menos ocupada.|Отправляет бревно на менее загруженную лесопилку.|ส่งซุงไปยังสายเลื่อยที่ว่างกว่า|Her kütüğü daha boş kereste hattına gönderir.|Đưa mỗi khúc gỗ tới dây chuyền cưa rảnh hơn.
Sends every load of ore to the less busy foundry line.|Schickt jede Erzladung zur freieren Gießereilinie.|Envía cada carga de mineral a la fundición menos ocupada.|Envoie chaque chargement de minerai à la fonderie la moins chargée.|Mengirim setiap muatan bijih ke lini pengecoran yang lebih senggang.|Manda ogni carico di minerale alla fonderia meno occupata.|鉱石を空いている製鉄ラインへ送ります。|광석을 덜 바쁜 제철 라인으로 보냅니다.|Envia cada carga de minério à fundição menos ocupada.|Отправляет руду на менее загруженную литейную линию.|ส่งแร่ไปยังสายหลอมที่ว่างกว่า|Her cevher yükünü daha boş döküm hattına gönderir.|Đưa mỗi mẻ quặng tới dây chuyền đúc rảnh hơn.
Saws logs and presses them into planks.|Sägt Stämme und presst sie zu Brettern.|Sierra troncos y los prensa en tablas.|Scie les grumes et les presse en planches.|Menggergaji kayu dan menekannya menjadi papan.|Sega i tronchi e li pressa in assi.|丸太を切って板材にプレスします。|원목을 켜서 판재로 압착합니다.|Serra toras e prensa em tábuas.|Пилит брёвна и прессует их в доски.|เลื่อยซุงแล้วอัดเป็นแผ่นไม้|Kütükleri keser ve tahtaya preslar.|Cưa khúc gỗ và ép thành ván.
Smelts ore into ingots and presses them into plates.|Schmilzt Erz zu Barren und presst sie zu Platten.|Funde mineral en lingotes y los prensa en chapas.|Fond le minerai en lingots et les presse en tôles.|Melebur bijih menjadi batangan lalu menekannya menjadi pelat.|Fonde il minerale in lingotti e li pressa in lamiere.|鉱石を溶かしてインゴットにし、鋼板にプレスします。|광석을 녹여 주괴로 만들고 강판으로 압착합니다.|Funde minério em lingotes e prensa em chapas.|Плавит руду в слитки и прессует их в листы.|หลอมแร่เป็นแท่งแล้วอัดเป็นแผ่นเหล็ก|Cevheri külçeye eritir, levhaya preslar.|Nấu quặng thành thỏi rồi ép thành thép tấm.
Forklifts bring planks and the gantry turns them into ship parts.|Stapler bringen Bretter, der Portalkran macht Schiffsteile daraus.|Las carretillas traen tablas y la grúa las convierte en piezas de barco.|Les chariots apportent les planches, le portique en fait des pièces de navire.|Forklift membawa papan dan gantri mengubahnya menjadi komponen kapal.|I muletti portano le assi e la gru ne fa parti di nave.|フォークリフトが板材を運び、ガントリーが船の部品にします。|지게차가 판재를 가져오면 갠트리가 선박 부품으로 만듭니다.|Empilhadeiras trazem tábuas e o pórtico faz peças de navio.|Погрузчики везут доски, кран делает из них детали судна.|รถยกขนแผ่นไม้มา แล้วเครนทำเป็นชิ้นส่วนเรือ|Forkliftler tahta getirir, vinç onları gemi parçası yapar.|Xe nâng chở ván tới, cẩu trục biến chúng thành linh kiện tàu.
Forklifts bring plates and the gantry turns them into ship parts.|Stapler bringen Platten, der Portalkran macht Schiffsteile daraus.|Las carretillas traen chapas y la grúa las convierte en piezas de barco.|Les chariots apportent les tôles, le portique en fait des pièces de navire.|Forklift membawa pelat dan gantri mengubahnya menjadi komponen kapal.|I muletti portano le lamiere e la gru ne fa parti di nave.|フォークリフトが鋼板を運び、ガントリーが船の部品にします。|지게차가 강판을 가져오면 갠트리가 선박 부품으로 만듭니다.|Empilhadeiras trazem chapas e o pórtico faz peças de navio.|Погрузчики везут листы, кран делает из них детали судна.|รถยกขนแผ่นเหล็กมา แล้วเครนทำเป็นชิ้นส่วนเรือ|Forkliftler levha getirir, vinç onları gemi parçası yapar.|Xe nâng chở thép tấm tới, cẩu trục biến chúng thành linh kiện tàu.
Ships are put together here part by part and launched for their orders.|Hier entstehen Schiffe Teil für Teil und laufen für ihre Aufträge vom Stapel.|Aquí se montan los barcos pieza a pieza y se botan para sus pedidos.|Ici, les navires sont assemblés pièce par pièce puis lancés pour leurs commandes.|Di sini kapal dirakit bagian demi bagian lalu diluncurkan untuk pesanannya.|Qui le navi si montano pezzo per pezzo e si varano per i loro ordini.|ここで船が部品ごとに組み立てられ、注文のために進水します。|선박을 부품별로 조립해 주문에 맞춰 진수합니다.|Aqui os navios são montados peça por peça e lançados para os pedidos.|Здесь суда собирают по частям и спускают на воду по заказам.|ที่นี่ประกอบเรือทีละชิ้นแล้วปล่อยลงน้ำตามคำสั่งซื้อ|Gemiler burada parça parça birleştirilip siparişleri için denize indirilir.|Tàu được lắp từng phần ở đây rồi hạ thủy theo đơn hàng.
The vault's level sets how much money you can hold.|Die Stufe des Tresors bestimmt, wie viel Geld du halten kannst.|El nivel de la cámara fija cuánto dinero puedes guardar.|Le niveau du coffre fixe l'argent que vous pouvez garder.|Level brankas menentukan berapa banyak uang yang bisa kamu simpan.|Il livello del caveau fissa quanto denaro puoi tenere.|金庫のレベルで持てるお金の上限が決まります。|금고 레벨이 보유할 수 있는 돈을 정합니다.|O nível do cofre define quanto dinheiro você pode guardar.|Уровень хранилища задаёт, сколько денег можно держать.|ระดับห้องนิรภัยกำหนดว่าคุณเก็บเงินได้เท่าไร|Kasanın seviyesi ne kadar para tutabileceğini belirler.|Cấp kho bạc quyết định số tiền bạn giữ được.
# --- tips and panel labels
Not enough money|Nicht genug Geld|No tienes suficiente dinero|Pas assez d'argent|Uang tidak cukup|Soldi insufficienti|お金が足りません|돈이 부족합니다|Dinheiro insuficiente|Не хватает денег|เงินไม่พอ|Yeterli para yok|Không đủ tiền
Not enough diamonds|Nicht genug Diamanten|No tienes suficientes diamantes|Pas assez de diamants|Berlian tidak cukup|Diamanti insufficienti|ダイヤが足りません|다이아가 부족합니다|Diamantes insuficientes|Не хватает алмазов|เพชรไม่พอ|Yeterli elmas yok|Không đủ kim cương
Task complete!|Aufgabe erledigt!|¡Tarea completada!|Tâche terminée !|Tugas selesai!|Compito completato!|タスク達成！|임무 완료!|Tarefa concluída!|Задание выполнено!|ภารกิจสำเร็จ!|Görev tamamlandı!|Hoàn thành nhiệm vụ!
All tasks completed!|Alle Aufgaben erledigt!|¡Todas las tareas completadas!|Toutes les tâches sont terminées !|Semua tugas selesai!|Tutti i compiti completati!|全タスク達成！|모든 임무 완료!|Todas as tarefas concluídas!|Все задания выполнены!|ทำภารกิจครบแล้ว!|Tüm görevler tamamlandı!|Đã hoàn thành mọi nhiệm vụ!
Claim the finished order first|Hol dir zuerst den fertigen Auftrag ab|Cobra antes el pedido terminado|Récupérez d'abord la commande terminée|Klaim dulu pesanan yang selesai|Riscuoti prima l'ordine finito|完了した注文を先に受け取ってください|완료된 주문을 먼저 받으세요|Receba primeiro o pedido concluído|Сначала заберите готовый заказ|รับรางวัลคำสั่งที่เสร็จก่อน|Önce biten siparişi al|Hãy nhận đơn đã xong trước
New ship: |Neues Schiff: |Nuevo barco: |Nouveau navire : |Kapal baru: |Nuova nave: |新しい船：|새 선박: |Novo navio: |Новое судно: |เรือใหม่: |Yeni gemi: |Tàu mới: 
Built: |Gebaut: |Construidos: |Construits : |Dibangun: |Costruite: |建造数：|건조 수: |Construídos: |Построено: |สร้างแล้ว: |İnşa edilen: |Đã đóng: 
Research required: |Forschung nötig: |Requiere investigación: |Recherche requise : |Perlu riset: |Ricerca richiesta: |必要な研究：|필요한 연구: |Pesquisa necessária: |Нужно исследование: |ต้องวิจัย: |Gereken araştırma: |Cần nghiên cứu: 
Level |Stufe |Nivel |Niveau |Level |Livello |レベル |레벨 |Nível |Уровень |เลเวล |Seviye |Cấp 
Upgrade|Ausbauen|Mejorar|Améliorer|Tingkatkan|Migliora|アップグレード|업그레이드|Melhorar|Улучшить|อัปเกรด|Yükselt|Nâng cấp
Build|Bauen|Construir|Construire|Bangun|Costruisci|建設|건설|Construir|Построить|สร้าง|İnşa et|Xây
Research|Forschung|Investigar|Recherche|Riset|Ricerca|研究|연구|Pesquisa|Изучение|วิจัย|Araştırma|Nghiên cứu
Claim|Abholen|Cobrar|Récupérer|Klaim|Riscuoti|受け取る|받기|Receber|Забрать|รับ|Al|Nhận
Claim x2|x2 abholen|Cobrar x2|Récupérer x2|Klaim x2|Riscuoti x2|2倍受取|2배 받기|Receber x2|Забрать x2|รับ x2|x2 Al|Nhận x2
Go|Los|Ir|Aller|Pergi|Vai|行く|이동|Ir|Вперёд|ไป|Git|Đi
Orders|Aufträge|Pedidos|Commandes|Pesanan|Ordini|注文|주문|Pedidos|Заказы|คำสั่งซื้อ|Siparişler|Đơn hàng
Tasks|Aufgaben|Tareas|Tâches|Tugas|Compiti|タスク|임무|Tarefas|Задания|ภารกิจ|Görevler|Nhiệm vụ
Settings|Einstellungen|Ajustes|Réglages|Pengaturan|Impostazioni|設定|설정|Configurações|Настройки|ตั้งค่า|Ayarlar|Cài đặt
Music|Musik|Música|Musique|Musik|Musica|音楽|음악|Música|Музыка|เพลง|Müzik|Nhạc
Sound|Sound|Sonido|Sons|Suara|Suoni|効果音|효과음|Som|Звуки|เสียง|Ses|Âm thanh
Vibration|Vibration|Vibración|Vibration|Getar|Vibrazione|振動|진동|Vibração|Вибрация|การสั่น|Titreşim|Rung
Shop|Shop|Tienda|Boutique|Toko|Negozio|ショップ|상점|Loja|Магазин|ร้านค้า|Mağaza|Cửa hàng
Offline Earnings|Offline-Einnahmen|Ganancias sin conexión|Gains hors ligne|Pendapatan Offline|Guadagni offline|オフライン収益|오프라인 수익|Ganhos offline|Доход офлайн|รายได้ออฟไลน์|Çevrimdışı Kazanç|Thu nhập ngoại tuyến
Daily Reward|Tagesbonus|Premio diario|Bonus du jour|Hadiah Harian|Premio del dì|デイリー報酬|일일 보상|Prêmio diário|Ежедневно|รางวัลรายวัน|Günlük Ödül|Quà mỗi ngày
Online Reward|Online-Belohnung|Premio por jugar|Récompense en ligne|Hadiah Online|Premio online|オンライン報酬|접속 보상|Prêmio online|Награда за игру|รางวัลออนไลน์|Çevrimiçi Ödül|Thưởng trực tuyến
Staff|Personal|Personal|Personnel|Staf|Personale|スタッフ|직원|Equipe|Персонал|พนักงาน|Personel|Nhân viên
Max Level|Max. Stufe|Nivel máx.|Niveau max|Level Maks|Livello max|最大レベル|최대 레벨|Nível máx.|Макс. уровень|เลเวลสูงสุด|Maks. Seviye|Cấp tối đa
Accept|Annehmen|Aceptar|Accepter|Terima|Accetta|受注|수락|Aceitar|Принять|รับงาน|Kabul et|Nhận đơn
Skip|Überspringen|Saltar|Passer|Lewati|Salta|スキップ|건너뛰기|Pular|Пропустить|ข้าม|Atla|Bỏ qua
Finish Now|Sofort fertig|Terminar ya|Terminer|Selesaikan|Finisci ora|今すぐ完了|즉시 완료|Concluir já|Завершить|เสร็จทันที|Hemen bitir|Xong ngay
Building|Im Bau|Construyendo|En chantier|Membangun|In costruzione|建設中|건설 중|Construindo|Строится|กำลังสร้าง|İnşa ediliyor|Đang xây
Upgrading|Im Ausbau|Mejorando|Amélioration|Meningkatkan|Potenziamento|アップグレード中|업그레이드 중|Melhorando|Улучшается|กำลังอัปเกรด|Yükseltiliyor|Đang nâng cấp
Researching|In Forschung|Investigando|Recherche en cours|Meriset|In ricerca|研究中|연구 중|Pesquisando|Исследуется|กำลังวิจัย|Araştırılıyor|Đang nghiên cứu
Double Income|Doppelte Einnahmen|Ingresos dobles|Revenus doublés|Pendapatan Ganda|Guadagni doppi|収益2倍|수익 2배|Renda dobrada|Двойной доход|รายได้สองเท่า|Çift Kazanç|Thu nhập gấp đôi
Half Time|Halbe Zeit|Mitad de tiempo|Temps réduit de moitié|Waktu Separuh|Metà tempo|時間半減|시간 절반|Metade do tempo|Время вдвое|ลดเวลาครึ่งหนึ่ง|Yarı Süre|Giảm nửa thời gian
Ship Catalogue|Schiffskatalog|Catálogo de barcos|Catalogue des navires|Katalog Kapal|Catalogo navi|船図鑑|선박 도감|Catálogo de navios|Каталог судов|สมุดภาพเรือ|Gemi Kataloğu|Danh mục tàu
Close|Schließen|Cerrar|Fermer|Tutup|Chiudi|閉じる|닫기|Fechar|Закрыть|ปิด|Kapat|Đóng
Rate Us|Bewerte uns|Valóranos|Notez-nous|Beri Nilai|Valutaci|評価する|평가하기|Avalie-nos|Оцените нас|ให้คะแนน|Bizi Değerlendir|Đánh giá
OK|OK|Aceptar|OK|OK|OK|OK|확인|OK|ОК|ตกลง|Tamam|OK
Cancel|Abbrechen|Cancelar|Annuler|Batal|Annulla|キャンセル|취소|Cancelar|Отмена|ยกเลิก|İptal|Hủy
Free|Gratis|Gratis|Gratuit|Gratis|Gratis|無料|무료|Grátis|Бесплатно|ฟรี|Ücretsiz|Miễn phí
Money|Geld|Dinero|Argent|Uang|Soldi|お金|돈|Dinheiro|Деньги|เงิน|Para|Tiền
Diamonds|Diamanten|Diamantes|Diamants|Berlian|Diamanti|ダイヤ|다이아|Diamantes|Алмазы|เพชร|Elmaslar|Kim cương
Income|Einnahmen|Ingresos|Revenus|Pendapatan|Guadagni|収益|수익|Renda|Доход|รายได้|Kazanç|Thu nhập
Efficiency|Effizienz|Eficiencia|Efficacité|Efisiensi|Efficienza|効率|효율|Eficiência|Скорость|ประสิทธิภาพ|Verimlilik|Hiệu suất
Claimed|Abgeholt|Cobrado|Récupéré|Diklaim|Riscosso|受取済み|받음|Recebido|Получено|รับแล้ว|Alındı|Đã nhận
Ready|Bereit|Listo|Prêt|Siap|Pronto|受取可能|받기 가능|Pronto|Готово|พร้อมรับ|Hazır|Sẵn sàng
Tutorial|Anleitung|Tutorial|Tutoriel|Tutorial|Tutorial|チュートリアル|튜토리얼|Tutorial|Обучение|บทแนะนำ|Eğitim|Hướng dẫn
Stage Reward|Stufenbelohnung|Premio de etapa|Récompense d'étape|Hadiah Tahap|Premio di fase|ステージ報酬|단계 보상|Prêmio da etapa|Награда этапа|รางวัลขั้น|Aşama Ödülü|Thưởng giai đoạn
Next Level|Nächste Stufe|Siguiente nivel|Niveau suivant|Level Berikutnya|Livello successivo|次のレベル|다음 레벨|Próximo nível|Следующий уровень|เลเวลถัดไป|Sonraki Seviye|Cấp tiếp theo
Current Limit|Aktuelles Limit|Límite actual|Limite actuelle|Batas Saat Ini|Limite attuale|現在の上限|현재 한도|Limite atual|Текущий предел|ขีดจำกัดปัจจุบัน|Mevcut Sınır|Giới hạn hiện tại
Research Needed|Forschung nötig|Falta investigar|Recherche requise|Perlu Riset|Serve ricerca|研究が必要|연구 필요|Pesquisa necessária|Нужно исследование|ต้องวิจัย|Araştırma Gerekli|Cần nghiên cứu
Earnings while you were away|Einnahmen, während du weg warst|Ganancias mientras no estabas|Gains pendant votre absence|Pendapatan selama kamu pergi|Guadagni mentre eri via|留守中の収益|자리를 비운 동안의 수익|Ganhos enquanto você esteve fora|Доход, пока вас не было|รายได้ระหว่างที่คุณไม่อยู่|Yokken kazandıkların|Thu nhập khi bạn vắng mặt
Tap to continue|Tippen zum Fortfahren|Toca para continuar|Touchez pour continuer|Ketuk untuk lanjut|Tocca per continuare|タップして続ける|탭하여 계속|Toque para continuar|Продолжить|แตะเพื่อไปต่อ|Devam için dokun|Chạm để tiếp tục
Ad|Werbung|Anuncio|Pub|Iklan|Pubblicità|広告|광고|Anúncio|Реклама|โฆษณา|Reklam|Quảng cáo
Watch to the end for your reward|Bis zum Ende ansehen für die Belohnung|Mira hasta el final para tu premio|Regardez jusqu'au bout pour la récompense|Tonton sampai habis untuk hadiahmu|Guarda fino alla fine per il premio|最後まで見ると報酬がもらえます|끝까지 보면 보상을 받습니다|Assista até o fim para ganhar|Досмотрите до конца ради награды|ดูจนจบเพื่อรับรางวัล|Ödül için sonuna kadar izle|Xem hết để nhận thưởng
Reward earned!|Belohnung erhalten!|¡Premio conseguido!|Récompense obtenue !|Hadiah didapat!|Premio ottenuto!|報酬獲得！|보상 획득!|Prêmio ganho!|Награда получена!|ได้รับรางวัลแล้ว!|Ödül kazanıldı!|Đã nhận thưởng!
The game goes on after the ad|Nach der Werbung geht es weiter|El juego sigue tras el anuncio|Le jeu reprend après la pub|Permainan berlanjut setelah iklan|Il gioco riprende dopo la pubblicità|広告のあとゲームに戻ります|광고 후 게임이 계속됩니다|O jogo continua após o anúncio|Игра продолжится после рекламы|เกมจะเล่นต่อหลังโฆษณา|Oyun reklamdan sonra sürer|Trò chơi tiếp tục sau quảng cáo
Grow your yard, build bigger ships!|Bau deine Werft aus, bau größere Schiffe!|¡Amplía tu astillero y construye barcos más grandes!|Agrandissez le chantier, construisez plus grand !|Kembangkan galanganmu, buat kapal lebih besar!|Amplia il cantiere, costruisci navi più grandi!|造船所を広げて、大きな船を造ろう！|조선소를 키우고 더 큰 배를 만드세요!|Amplie o estaleiro e construa navios maiores!|Расширяйте верфь, стройте суда больше!|ขยายอู่ต่อเรือ สร้างเรือที่ใหญ่ขึ้น!|Tersaneni büyüt, daha büyük gemiler yap!|Mở rộng xưởng, đóng tàu lớn hơn!
Watch an ad: all income doubled for 10 min\nUp to 30 min in all|Werbung ansehen: alle Einnahmen 10 Min. doppelt\nBis zu 30 Min. insgesamt|Mira un anuncio: ingresos x2 durante 10 min\nHasta 30 min en total|Regardez une pub : revenus x2 pendant 10 min\nJusqu'à 30 min au total|Tonton iklan: semua pendapatan x2 selama 10 mnt\nMaksimal 30 mnt|Guarda un video: guadagni x2 per 10 min\nFino a 30 min in tutto|広告を見ると10分間すべての収益が2倍\n最大30分まで|광고 시청: 10분간 모든 수익 2배\n최대 30분까지|Assista: renda em dobro por 10 min\nAté 30 min no total|Реклама: весь доход x2 на 10 мин\nВсего до 30 мин|ดูโฆษณา: รายได้ x2 นาน 10 นาที\nสะสมได้สูงสุด 30 นาที|Reklam izle: tüm kazanç 10 dk x2\nToplam en fazla 30 dk|Xem quảng cáo: thu nhập x2 trong 10 phút\nTối đa 30 phút
Watch ad +10 min|Werbung +10 Min.|Anuncio +10 min|Pub +10 min|Iklan +10 mnt|Video +10 min|広告で+10分|광고 +10분|Anúncio +10 min|Реклама +10 мин|ดูโฆษณา +10 นาที|Reklam +10 dk|Xem QC +10 phút
Free Money|Gratis Geld|Dinero gratis|Argent gratuit|Uang Gratis|Soldi gratis|無料のお金|무료 돈|Dinheiro grátis|Бесплатные деньги|เงินฟรี|Bedava Para|Tiền miễn phí
Watch an ad for a pile of money|Werbung ansehen für einen Haufen Geld|Mira un anuncio y gana un montón de dinero|Une pub contre un tas d'argent|Tonton iklan untuk setumpuk uang|Guarda un video per un mucchio di soldi|広告を見て大金をゲット|광고 보고 돈 한 뭉치 받기|Assista e ganhe muito dinheiro|Реклама — и куча денег ваша|ดูโฆษณารับเงินก้อนโต|Reklam izle, yığınla para al|Xem quảng cáo nhận cả núi tiền
Free Diamonds|Gratis Diamanten|Diamantes gratis|Diamants gratuits|Berlian Gratis|Diamanti gratis|無料のダイヤ|무료 다이아|Diamantes grátis|Бесплатные алмазы|เพชรฟรี|Bedava Elmas|Kim cương miễn phí
Watch an ad for diamonds|Werbung ansehen für Diamanten|Mira un anuncio y gana diamantes|Une pub contre des diamants|Tonton iklan untuk berlian|Guarda un video per i diamanti|広告を見てダイヤをゲット|광고 보고 다이아 받기|Assista e ganhe diamantes|Реклама — и алмазы ваши|ดูโฆษณารับเพชร|Reklam izle, elmas al|Xem quảng cáo nhận kim cương
Watch an ad: every production and\nwork time is halved for 10 min|Werbung ansehen: alle Produktions- und\nArbeitszeiten 10 Min. halbiert|Mira un anuncio: producción y trabajo\na mitad de tiempo durante 10 min|Regardez une pub : production et travail\ndeux fois plus rapides pendant 10 min|Tonton iklan: semua waktu produksi dan\nkerja jadi separuh selama 10 mnt|Guarda un video: produzione e lavoro\na metà tempo per 10 min|広告を見ると10分間\n生産と作業の時間が半分に|광고 시청: 10분간 모든 생산·\n작업 시간 절반|Assista: produção e trabalho\nna metade do tempo por 10 min|Реклама: всё производство и работа\nвдвое быстрее на 10 мин|ดูโฆษณา: เวลาผลิตและทำงานทั้งหมด\nลดลงครึ่งหนึ่งนาน 10 นาที|Reklam izle: tüm üretim ve\niş süreleri 10 dk yarıya iner|Xem quảng cáo: mọi thời gian sản xuất\nvà làm việc giảm nửa trong 10 phút
Time away|Abwesenheit|Tiempo fuera|Temps d'absence|Waktu pergi|Tempo via|留守の時間|비운 시간|Tempo fora|Время отсутствия|เวลาที่ไม่อยู่|Uzakta geçen süre|Thời gian vắng mặt
Stage|Stufe|Etapa|Étape|Tahap|Fase|ステージ|단계|Etapa|Этап|ขั้น|Aşama|Giai đoạn
To Tasks|Zu den Aufgaben|A las tareas|Vers les tâches|Ke Tugas|Ai compiti|タスクへ|임무로|Para tarefas|К заданиям|ไปที่ภารกิจ|Görevlere|Tới nhiệm vụ
EXP|EP|EXP|XP|EXP|EXP|EXP|경험치|EXP|Опыт|EXP|TP|EXP
Finish the stage's tasks to open the chest|Erledige die Aufgaben der Stufe für die Truhe|Completa las tareas de la etapa para abrir el cofre|Terminez les tâches de l'étape pour ouvrir le coffre|Selesaikan tugas tahap ini untuk membuka peti|Completa i compiti della fase per aprire il forziere|全タスク達成で宝箱オープン|단계 임무를 마치면 상자를 엽니다|Conclua as tarefas da etapa para abrir o baú|Выполните задания этапа, чтобы открыть сундук|ทำภารกิจขั้นนี้ให้ครบเพื่อเปิดหีบ|Sandığı açmak için aşamanın görevlerini bitir|Hoàn thành nhiệm vụ giai đoạn để mở rương
Enjoying the shipyard?|Gefällt dir die Werft?|¿Te gusta el astillero?|Le chantier vous plaît ?|Suka galangan kapalnya?|Ti piace il cantiere?|造船所を楽しんでいますか？|조선소가 마음에 드시나요?|Curtindo o estaleiro?|Нравится верфь?|ชอบอู่ต่อเรือไหม?|Tersane hoşuna gidiyor mu?|Bạn thích xưởng tàu chứ?
Give us five stars!|Gib uns fünf Sterne!|¡Danos cinco estrellas!|Donnez-nous cinq étoiles !|Beri kami bintang lima!|Dacci cinque stelle!|星5つで応援してください！|별 다섯 개를 주세요!|Dê-nos cinco estrelas!|Поставьте нам пять звёзд!|ให้เราห้าดาวนะ!|Bize beş yıldız ver!|Cho chúng tôi năm sao nhé!
Later|Später|Más tarde|Plus tard|Nanti|Più tardi|あとで|나중에|Mais tarde|Позже|ไว้ทีหลัง|Sonra|Để sau
Rate now|Jetzt bewerten|Valorar|Noter|Nilai sekarang|Valuta ora|評価する|지금 평가|Avaliar|Оценить|ให้คะแนนเลย|Şimdi değerlendir|Đánh giá ngay
Today's reward is ready!|Die heutige Belohnung ist bereit!|¡El premio de hoy está listo!|La récompense du jour est prête !|Hadiah hari ini siap!|Il premio di oggi è pronto!|今日の報酬を受け取れます！|오늘의 보상을 받을 수 있어요!|O prêmio de hoje está pronto!|Сегодняшняя награда готова!|รางวัลวันนี้พร้อมแล้ว!|Bugünün ödülü hazır!|Phần thưởng hôm nay đã sẵn sàng!
Come back tomorrow|Komm morgen wieder|Vuelve mañana|Revenez demain|Kembali besok|Torna domani|また明日来てね|내일 다시 오세요|Volte amanhã|Приходите завтра|กลับมาพรุ่งนี้นะ|Yarın yine gel|Mai quay lại nhé
Played today|Heute gespielt|Jugado hoy|Joué aujourd'hui|Main hari ini|Giocato oggi|今日のプレイ時間|오늘 플레이|Jogado hoje|Сыграно сегодня|เล่นวันนี้|Bugün oynanan|Đã chơi hôm nay
An online reward is ready!|Eine Online-Belohnung ist bereit!|¡Hay un premio por jugar listo!|Une récompense en ligne est prête !|Hadiah online siap!|Un premio online è pronto!|オンライン報酬を受け取れます！|접속 보상을 받을 수 있어요!|Um prêmio online está pronto!|Награда за игру готова!|รางวัลออนไลน์พร้อมแล้ว!|Bir çevrimiçi ödül hazır!|Có thưởng trực tuyến đang chờ!
All claimed for today|Für heute alles abgeholt|Todo cobrado por hoy|Tout est récupéré pour aujourd'hui|Semua sudah diklaim hari ini|Tutto riscosso per oggi|今日の分は受取済み|오늘 보상을 모두 받았어요|Tudo recebido por hoje|На сегодня всё получено|รับครบแล้วสำหรับวันนี้|Bugünlük hepsi alındı|Hôm nay đã nhận hết
Stage complete!|Stufe geschafft!|¡Etapa completada!|Étape terminée !|Tahap selesai!|Fase completata!|ステージ達成！|단계 완료!|Etapa concluída!|Этап пройден!|ผ่านขั้นนี้แล้ว!|Aşama tamamlandı!|Hoàn thành giai đoạn!
5 minutes of income|Einnahmen von 5 Minuten|Ingresos de 5 minutos|5 minutes de revenus|Pendapatan 5 menit|5 minuti di guadagni|5分ぶんの収益|5분치 수익|Renda de 5 minutos|Доход за 5 минут|รายได้ 5 นาที|5 dakikalık kazanç|Thu nhập 5 phút
10 minutes of income|Einnahmen von 10 Minuten|Ingresos de 10 minutos|10 minutes de revenus|Pendapatan 10 menit|10 minuti di guadagni|10分ぶんの収益|10분치 수익|Renda de 10 minutos|Доход за 10 минут|รายได้ 10 นาที|10 dakikalık kazanç|Thu nhập 10 phút
30 minutes of income|Einnahmen von 30 Minuten|Ingresos de 30 minutos|30 minutes de revenus|Pendapatan 30 menit|30 minuti di guadagni|30分ぶんの収益|30분치 수익|Renda de 30 minutos|Доход за 30 минут|รายได้ 30 นาที|30 dakikalık kazanç|Thu nhập 30 phút
Ships|Schiffe|Barcos|Navires|Kapal|Navi|船|선박|Navios|Суда|เรือ|Gemiler|Tàu
Ship Orders|Schiffsaufträge|Pedidos de barcos|Commandes de navires|Pesanan Kapal|Ordini di navi|船の注文|선박 주문|Pedidos de navios|Заказы судов|คำสั่งต่อเรือ|Gemi Siparişleri|Đơn đặt tàu
Reward|Belohnung|Premio|Récompense|Hadiah|Premio|報酬|보상|Prêmio|Награда|รางวัล|Ödül|Phần thưởng
Bonus|Bonus|Extra|Bonus|Bonus|Bonus|ボーナス|보너스|Bônus|Бонус|โบนัส|Bonus|Thưởng thêm
Skip Order|Auftrag überspringen|Saltar pedido|Passer la commande|Lewati Pesanan|Salta ordine|注文をスキップ|주문 건너뛰기|Pular pedido|Пропустить заказ|ข้ามคำสั่งซื้อ|Siparişi Atla|Bỏ qua đơn
Watch an ad to finish every ship of this order now|Werbung ansehen und alle Schiffe dieses Auftrags sofort fertigstellen|Mira un anuncio y termina ya todos los barcos del pedido|Une pub pour terminer tout de suite chaque navire de la commande|Tonton iklan untuk menyelesaikan semua kapal pesanan ini sekarang|Guarda un video per finire subito tutte le navi dell'ordine|広告を見ると、この注文の船がすべて今すぐ完成します|광고를 보면 이 주문의 배가 모두 즉시 완성됩니다|Assista e conclua já todos os navios do pedido|Посмотрите рекламу — и все суда заказа готовы сразу|ดูโฆษณาเพื่อสร้างเรือทุกลำของคำสั่งนี้เสร็จทันที|Reklam izle, bu siparişin tüm gemileri hemen bitsin|Xem quảng cáo để xong ngay mọi tàu của đơn này
A ship is being launched, try again in a moment|Ein Schiff läuft gerade vom Stapel, gleich noch einmal versuchen|Se está botando un barco, inténtalo en un momento|Un navire est en cours de lancement, réessayez dans un instant|Kapal sedang diluncurkan, coba lagi sebentar|Una nave è in varo, riprova tra poco|船が進水中です。少し待ってからどうぞ|배가 진수 중입니다. 잠시 후 다시 시도하세요|Um navio está sendo lançado, tente de novo em instantes|Судно спускается на воду, попробуйте чуть позже|กำลังปล่อยเรือลงน้ำ ลองใหม่อีกครู่|Bir gemi denize indiriliyor, birazdan tekrar dene|Đang hạ thủy tàu, thử lại sau chốc lát
Each order asks for 1 to 5 ships of one kind.\nThe dock builds them one after another;\nclaim the reward once all are launched.|Jeder Auftrag verlangt 1 bis 5 Schiffe einer Art.\nDas Dock baut sie nacheinander;\nhol die Belohnung ab, wenn alle fertig sind.|Cada pedido pide de 1 a 5 barcos de un tipo.\nEl dique los construye uno tras otro;\ncobra el premio cuando estén todos botados.|Chaque commande demande 1 à 5 navires d'un type.\nLa cale les construit l'un après l'autre ;\nrécupérez la récompense une fois tous lancés.|Setiap pesanan meminta 1 sampai 5 kapal sejenis.\nDok membangunnya satu per satu;\nklaim hadiah setelah semua diluncurkan.|Ogni ordine chiede da 1 a 5 navi di un tipo.\nIl bacino le costruisce una dopo l'altra;\nriscuoti il premio quando sono tutte varate.|注文ごとに同じ種類の船を1〜5隻造ります。\nドックが1隻ずつ建造し、\n全部進水したら報酬を受け取りましょう。|주문마다 같은 종류의 배를 1~5척 만듭니다.\n도크가 한 척씩 건조하며,\n모두 진수되면 보상을 받으세요.|Cada pedido pede de 1 a 5 navios de um tipo.\nA doca constrói um após o outro;\nreceba o prêmio quando todos forem lançados.|Каждый заказ — от 1 до 5 судов одного типа.\nДок строит их одно за другим;\nзаберите награду, когда спустят все.|แต่ละคำสั่งต้องการเรือแบบเดียวกัน 1 ถึง 5 ลำ\nอู่จะสร้างทีละลำ\nรับรางวัลเมื่อปล่อยลงน้ำครบทุกลำ|Her sipariş tek türden 1–5 gemi ister.\nHavuz onları sırayla yapar;\nhepsi denize inince ödülü al.|Mỗi đơn cần 1 đến 5 tàu cùng loại.\nỤ tàu đóng lần lượt từng chiếc;\nnhận thưởng khi tất cả đã hạ thủy.
Got it|Verstanden|Entendido|Compris|Mengerti|Capito|わかった|알겠어요|Entendi|Понятно|เข้าใจแล้ว|Anladım|Đã hiểu
Oxbeam Shipyard|Oxbeam-Werft|Astillero Oxbeam|Chantier naval Oxbeam|Galangan Oxbeam|Cantiere Oxbeam|オクスビーム造船所|옥스빔 조선소|Estaleiro Oxbeam|Верфь «Оксбим»|อู่ต่อเรือออกซ์บีม|Oxbeam Tersanesi|Xưởng tàu Oxbeam
On|An|Sí|Oui|Nyala|Sì|オン|켜짐|Lig.|Вкл.|เปิด|Açık|Bật
Off|Aus|No|Non|Mati|No|オフ|꺼짐|Desl.|Выкл.|ปิด|Kapalı|Tắt
Language|Sprache|Idioma|Langue|Bahasa|Lingua|言語|언어|Idioma|Язык|ภาษา|Dil|Ngôn ngữ
Text size|Textgröße|Tamaño del texto|Taille du texte|Ukuran teks|Dimensione testo|文字サイズ|글자 크기|Tamanho do texto|Размер текста|ขนาดตัวอักษร|Metin boyutu|Cỡ chữ
Colour-blind mode|Farbenblind-Modus|Modo daltónico|Mode daltonien|Mode buta warna|Modalità daltonici|色覚サポート|색각 보정 모드|Modo daltônico|Режим для дальтоников|โหมดตาบอดสี|Renk körü modu|Chế độ mù màu
Reduced motion|Weniger Bewegung|Menos movimiento|Animations réduites|Kurangi gerakan|Meno animazioni|動きを減らす|동작 줄이기|Menos movimento|Меньше анимации|ลดการเคลื่อนไหว|Az hareket|Giảm chuyển động
Leave the shipyard?|Die Werft verlassen?|¿Salir del astillero?|Quitter le chantier ?|Tinggalkan galangan?|Lasciare il cantiere?|造船所を離れますか？|조선소를 떠나시겠어요?|Sair do estaleiro?|Покинуть верфь?|ออกจากอู่ต่อเรือไหม?|Tersaneden ayrılıyor musun?|Rời xưởng tàu?
The yard keeps working while you are away. Collect your earnings when you return.|Die Werft arbeitet weiter, während du weg bist. Hol deine Einnahmen bei der Rückkehr ab.|El astillero sigue trabajando en tu ausencia. Cobra tus ganancias al volver.|Le chantier continue sans vous. Récupérez vos gains à votre retour.|Galangan tetap bekerja saat kamu pergi. Ambil pendapatanmu saat kembali.|Il cantiere lavora anche senza di te. Ritira i guadagni al ritorno.|留守中も造船所は動き続けます。戻ったら収益を受け取りましょう。|자리를 비운 동안에도 조선소는 일합니다. 돌아오면 수익을 받으세요.|O estaleiro continua trabalhando sem você. Receba os ganhos ao voltar.|Верфь работает и без вас. Заберите доход, когда вернётесь.|อู่ยังทำงานต่อระหว่างที่คุณไม่อยู่ กลับมารับรายได้ได้เลย|Sen yokken tersane çalışmaya devam eder. Dönünce kazancını al.|Xưởng vẫn chạy khi bạn vắng mặt. Quay lại để nhận thu nhập.
Keep playing|Weiterspielen|Seguir jugando|Continuer|Terus main|Continua|続ける|계속하기|Continuar|Играть дальше|เล่นต่อ|Oynamaya devam|Chơi tiếp
Quit|Beenden|Salir|Quitter|Keluar|Esci|終了|종료|Sair|Выйти|ออก|Çık|Thoát
Developer Panel|Entwicklerfenster|Panel de desarrollo|Panneau développeur|Panel Pengembang|Pannello sviluppatore|開発者パネル|개발자 패널|Painel do desenvolvedor|Панель разработчика|แผงนักพัฒนา|Geliştirici Paneli|Bảng nhà phát triển
Set money|Geld setzen|Fijar dinero|Fixer l'argent|Atur uang|Imposta soldi|お金を設定|돈 설정|Definir dinheiro|Задать деньги|ตั้งเงิน|Parayı ayarla|Đặt tiền
Set diamonds|Diamanten setzen|Fijar diamantes|Fixer les diamants|Atur berlian|Imposta diamanti|ダイヤを設定|다이아 설정|Definir diamantes|Задать алмазы|ตั้งเพชร|Elması ayarla|Đặt kim cương
Set task|Aufgabe setzen|Fijar tarea|Fixer la tâche|Atur tugas|Imposta compito|タスクを設定|임무 설정|Definir tarefa|Задать задание|ตั้งภารกิจ|Görevi ayarla|Đặt nhiệm vụ
Set stage|Stufe setzen|Fijar etapa|Fixer l'étape|Atur tahap|Imposta fase|ステージを設定|단계 설정|Definir etapa|Задать этап|ตั้งขั้น|Aşamayı ayarla|Đặt giai đoạn
Skip guide|Anleitung überspringen|Saltar tutorial|Passer le tutoriel|Lewati panduan|Salta tutorial|ガイドを飛ばす|가이드 건너뛰기|Pular tutorial|Пропустить обучение|ข้ามบทแนะนำ|Eğitimi atla|Bỏ qua hướng dẫn
Max level|Max. Stufe|Nivel máx.|Niveau max|Level maks|Livello max|最大レベル|최대 레벨|Nível máx.|Макс. уровень|เลเวลสูงสุด|Maks. seviye|Cấp tối đa
Skip ahead|Vorspulen|Avanzar|Avancer|Lompati|Salta avanti|先へ進める|앞으로 건너뛰기|Avançar|Перемотать|ข้ามไปข้างหน้า|İleri atla|Tua nhanh
Wide view|Weite Sicht|Vista amplia|Vue large|Tampilan luas|Vista ampia|広い視野|넓은 시야|Visão ampla|Широкий обзор|มุมมองกว้าง|Geniş görünüm|Góc nhìn rộng
Normal view|Normale Sicht|Vista normal|Vue normale|Tampilan normal|Vista normale|通常の視野|기본 시야|Visão normal|Обычный обзор|มุมมองปกติ|Normal görünüm|Góc nhìn thường
Main screen|Hauptbildschirm|Pantalla principal|Écran principal|Layar utama|Schermata principale|メイン画面|메인 화면|Tela principal|Главный экран|หน้าจอหลัก|Ana ekran|Màn hình chính
Analytics & log|Analyse & Log|Datos y registro|Analyses et journal|Analitik & log|Analisi e log|分析とログ|분석 및 로그|Análises e registro|Аналитика и лог|สถิติและบันทึก|Analiz ve kayıt|Thống kê & log
Clear data|Daten löschen|Borrar datos|Effacer les données|Hapus data|Cancella dati|データ消去|데이터 삭제|Apagar dados|Стереть данные|ล้างข้อมูล|Verileri sil|Xóa dữ liệu
Clear|Leeren|Vaciar|Vider|Bersihkan|Svuota|クリア|지우기|Limpar|Очистить|ล้าง|Temizle|Xóa
Clear all data?|Alle Daten löschen?|¿Borrar todos los datos?|Effacer toutes les données ?|Hapus semua data?|Cancellare tutti i dati?|すべてのデータを消去しますか？|모든 데이터를 삭제할까요?|Apagar todos os dados?|Стереть все данные?|ล้างข้อมูลทั้งหมดไหม?|Tüm veriler silinsin mi?|Xóa toàn bộ dữ liệu?
All progress is deleted, backups included. This cannot be undone.|Der gesamte Fortschritt wird gelöscht, auch die Sicherungen. Das lässt sich nicht rückgängig machen.|Se borrará todo el progreso, copias de seguridad incluidas. No se puede deshacer.|Toute la progression sera effacée, sauvegardes comprises. Impossible d'annuler.|Semua progres dihapus, termasuk cadangan. Ini tidak bisa dibatalkan.|Tutti i progressi verranno cancellati, backup compresi. Non si può annullare.|バックアップも含め、すべての進行状況が消去されます。元に戻せません。|백업을 포함한 모든 진행 상황이 삭제됩니다. 되돌릴 수 없습니다.|Todo o progresso será apagado, inclusive os backups. Não é possível desfazer.|Весь прогресс будет удалён вместе с резервными копиями. Отменить это нельзя.|ความคืบหน้าทั้งหมดจะถูกลบ รวมถึงข้อมูลสำรอง และไม่สามารถย้อนกลับได้|Yedekler dahil tüm ilerleme silinir. Bu geri alınamaz.|Toàn bộ tiến trình sẽ bị xóa, kể cả bản sao lưu. Không thể hoàn tác.
Clear all|Alles löschen|Borrar todo|Tout effacer|Hapus semua|Cancella tutto|すべて消去|모두 삭제|Apagar tudo|Стереть всё|ล้างทั้งหมด|Hepsini sil|Xóa hết
The ad is still loading|Die Werbung lädt noch|El anuncio aún está cargando|La publicité charge encore|Iklan masih dimuat|Pubblicità in caricamento|広告を読み込み中です|광고를 불러오는 중입니다|Anúncio ainda carregando|Реклама ещё загружается|โฆษณากำลังโหลด|Reklam hâlâ yükleniyor|Quảng cáo đang tải
/min|/Min.|/min|/min|/mnt|/min|/分|/분|/min|/мин|/นาที|/dk|/phút
/m|/Min.|/min|/min|/mnt|/min|/分|/분|/min|/мин|/นาที|/dk|/phút
Lv.**|St. **|Nv. **|Niv. **|Lv.**|Liv. **|Lv.**|Lv.**|Nv. **|Ур. **|Lv.**|Sv. **|Cấp **
lv.**|St. **|Nv. **|Niv. **|Lv.**|Liv. **|Lv.**|Lv.**|Nv. **|Ур. **|Lv.**|Sv. **|Cấp **
Rank**|Rang **|Rango **|Rang **|Peringkat **|Grado **|ランク**|등급 **|Grau **|Ранг **|ระดับ **|Kademe **|Hạng **
d|T|d|j|h|g|日|일|d|д|วัน|g|ng
h|h|h|h|j|h|時間|시간|h|ч|ชม.|sa|g
m|m|m|m|m|m|分|분|m|м|น.|dk|p
s|s|s|s|d|s|秒|초|s|с|วิ|sn|s
Game speed: **|Spieltempo: **|Velocidad: **|Vitesse : **|Kecepatan: **|Velocità: **|ゲーム速度: **|게임 속도: **|Velocidade: **|Скорость: **|ความเร็วเกม: **|Oyun hızı: **|Tốc độ: **
Current task ID: **|Aktuelle Aufgabe: **|Tarea actual: **|Tâche actuelle : **|ID tugas: **|Compito attuale: **|現在のタスクID: **|현재 과제 ID: **|Tarefa atual: **|Текущее задание: **|ภารกิจปัจจุบัน: **|Geçerli görev: **|Nhiệm vụ hiện tại: **
none|keine|ninguna|aucune|tidak ada|nessuno|なし|없음|nenhuma|нет|ไม่มี|yok|không có
Hide UI|UI ausblenden|Ocultar UI|Masquer l'UI|Sembunyikan UI|Nascondi UI|UIを隠す|UI 숨기기|Ocultar UI|Скрыть UI|ซ่อน UI|UI'yi gizle|Ẩn UI
Show UI|UI einblenden|Mostrar UI|Afficher l'UI|Tampilkan UI|Mostra UI|UIを表示|UI 표시|Mostrar UI|Показать UI|แสดง UI|UI'yi göster|Hiện UI
Money set: **|Geld gesetzt: **|Dinero fijado: **|Argent réglé : **|Uang diatur: **|Soldi impostati: **|お金を設定: **|돈 설정: **|Dinheiro definido: **|Деньги: **|ตั้งเงินแล้ว: **|Para ayarlandı: **|Đã đặt tiền: **
Diamonds set: **|Diamanten gesetzt: **|Diamantes fijados: **|Diamants réglés : **|Berlian diatur: **|Diamanti impostati: **|ダイヤを設定: **|다이아 설정: **|Diamantes definidos: **|Алмазы: **|ตั้งเพชรแล้ว: **|Elmas ayarlandı: **|Đã đặt kim cương: **
Task ID set: **|Aufgabe gesetzt: **|Tarea fijada: **|Tâche réglée : **|ID tugas diatur: **|Compito impostato: **|タスクIDを設定: **|과제 ID 설정: **|Tarefa definida: **|Задание: **|ตั้งภารกิจแล้ว: **|Görev ayarlandı: **|Đã đặt nhiệm vụ: **
# --- the save's troubles
Save problem|Speicherproblem|Problema con la partida|Problème de sauvegarde|Masalah simpanan|Problema di salvataggio|セーブの問題|저장 문제|Problema no salvamento|Проблема с сохранением|ปัญหาการบันทึก|Kayıt sorunu|Sự cố lưu game
The disk is full, so the save cannot be opened. Free some space and start the game again.|Der Datenträger ist voll, der Spielstand kann nicht geöffnet werden. Schaffe Platz und starte das Spiel erneut.|El disco está lleno y no se puede abrir la partida. Libera espacio y vuelve a iniciar el juego.|Le disque est plein : la sauvegarde ne peut pas être ouverte. Libérez de l'espace et relancez le jeu.|Disk penuh, simpanan tidak dapat dibuka. Kosongkan ruang lalu mulai ulang gim.|Il disco è pieno: il salvataggio non si può aprire. Libera spazio e riavvia il gioco.|ディスクがいっぱいのため、セーブを開けません。空き容量を作ってからゲームを起動し直してください。|디스크가 가득 차서 저장 파일을 열 수 없습니다. 공간을 확보한 뒤 게임을 다시 시작하세요.|O disco está cheio e o salvamento não pode ser aberto. Libere espaço e inicie o jogo de novo.|Диск заполнен, сохранение не открыть. Освободите место и запустите игру снова.|ดิสก์เต็ม จึงเปิดข้อมูลบันทึกไม่ได้ โปรดเพิ่มพื้นที่ว่างแล้วเริ่มเกมใหม่|Disk dolu, kayıt açılamıyor. Biraz yer aç ve oyunu yeniden başlat.|Ổ đĩa đã đầy nên không mở được bản lưu. Hãy giải phóng dung lượng rồi khởi động lại trò chơi.
The disk is full: progress cannot be saved for now. Free some space; the game keeps trying.|Der Datenträger ist voll: Der Fortschritt kann gerade nicht gespeichert werden. Schaffe Platz; das Spiel versucht es weiter.|El disco está lleno: ahora no se puede guardar el progreso. Libera espacio; el juego lo sigue intentando.|Le disque est plein : la progression ne peut pas être sauvegardée pour l'instant. Libérez de l'espace ; le jeu réessaie.|Disk penuh: kemajuan belum bisa disimpan. Kosongkan ruang; gim terus mencoba.|Il disco è pieno: per ora i progressi non si possono salvare. Libera spazio; il gioco continua a riprovare.|ディスクがいっぱいのため、今は進行状況を保存できません。空き容量を作ってください。ゲームは保存を試み続けます。|디스크가 가득 차서 지금은 진행 상황을 저장할 수 없습니다. 공간을 확보하세요. 게임이 계속 저장을 시도합니다.|O disco está cheio: o progresso não pode ser salvo agora. Libere espaço; o jogo continua tentando.|Диск заполнен: прогресс пока не сохраняется. Освободите место — игра продолжает попытки.|ดิสก์เต็ม ตอนนี้บันทึกความคืบหน้าไม่ได้ โปรดเพิ่มพื้นที่ว่าง เกมจะพยายามบันทึกต่อไป|Disk dolu: ilerleme şimdilik kaydedilemiyor. Biraz yer aç; oyun denemeye devam ediyor.|Ổ đĩa đã đầy: tạm thời không lưu được tiến độ. Hãy giải phóng dung lượng; trò chơi sẽ tiếp tục thử lưu.
The save folder is read-only, so progress cannot be saved. Check the folder's permissions.|Der Speicherordner ist schreibgeschützt, der Fortschritt kann nicht gespeichert werden. Prüfe die Rechte des Ordners.|La carpeta de guardado es de solo lectura y no se puede guardar el progreso. Revisa los permisos de la carpeta.|Le dossier de sauvegarde est en lecture seule : la progression ne peut pas être sauvegardée. Vérifiez les droits du dossier.|Folder simpanan hanya-baca, kemajuan tidak dapat disimpan. Periksa izin folder tersebut.|La cartella dei salvataggi è di sola lettura: i progressi non si possono salvare. Controlla i permessi della cartella.|セーブフォルダーが読み取り専用のため、進行状況を保存できません。フォルダーの権限を確認してください。|저장 폴더가 읽기 전용이라 진행 상황을 저장할 수 없습니다. 폴더 권한을 확인하세요.|A pasta de salvamento é somente leitura e o progresso não pode ser salvo. Verifique as permissões da pasta.|Папка сохранений доступна только для чтения, прогресс не сохранить. Проверьте права доступа к папке.|โฟลเดอร์บันทึกเป็นแบบอ่านอย่างเดียว จึงบันทึกความคืบหน้าไม่ได้ โปรดตรวจสอบสิทธิ์ของโฟลเดอร์|Kayıt klasörü salt okunur, ilerleme kaydedilemiyor. Klasörün izinlerini kontrol et.|Thư mục lưu chỉ cho phép đọc nên không lưu được tiến độ. Hãy kiểm tra quyền của thư mục.
This save comes from a newer version of the game and cannot be played here. Update the game; the save is left as it is.|Dieser Spielstand stammt aus einer neueren Version des Spiels und kann hier nicht gespielt werden. Aktualisiere das Spiel; der Spielstand bleibt unverändert.|Esta partida viene de una versión más reciente del juego y no se puede jugar aquí. Actualiza el juego; la partida queda tal como está.|Cette sauvegarde vient d'une version plus récente du jeu et ne peut pas être jouée ici. Mettez le jeu à jour ; la sauvegarde reste intacte.|Simpanan ini berasal dari versi gim yang lebih baru dan tidak bisa dimainkan di sini. Perbarui gim; simpanan dibiarkan apa adanya.|Questo salvataggio viene da una versione più recente del gioco e non si può giocare qui. Aggiorna il gioco; il salvataggio resta com'è.|このセーブは新しいバージョンのゲームのもので、ここでは遊べません。ゲームを更新してください。セーブはそのまま残ります。|이 저장 파일은 더 새로운 버전의 게임에서 만들어져 여기서는 플레이할 수 없습니다. 게임을 업데이트하세요. 저장 파일은 그대로 둡니다.|Este salvamento vem de uma versão mais nova do jogo e não pode ser jogado aqui. Atualize o jogo; o salvamento fica como está.|Это сохранение из более новой версии игры, здесь в него не сыграть. Обновите игру; сохранение остаётся нетронутым.|ข้อมูลบันทึกนี้มาจากเกมเวอร์ชันที่ใหม่กว่า จึงเล่นที่นี่ไม่ได้ โปรดอัปเดตเกม ข้อมูลบันทึกจะคงไว้ตามเดิม|Bu kayıt oyunun daha yeni bir sürümünden geliyor ve burada oynanamaz. Oyunu güncelle; kayıt olduğu gibi bırakıldı.|Bản lưu này đến từ phiên bản mới hơn của trò chơi nên không chơi được ở đây. Hãy cập nhật trò chơi; bản lưu được giữ nguyên.
The save file was removed: progress from here on cannot be saved.|Die Speicherdatei wurde entfernt: Der weitere Fortschritt kann nicht gespeichert werden.|Se ha borrado el archivo de guardado: el progreso a partir de ahora no se puede guardar.|Le fichier de sauvegarde a été supprimé : la suite de la progression ne peut pas être sauvegardée.|Berkas simpanan telah dihapus: kemajuan mulai sekarang tidak dapat disimpan.|Il file di salvataggio è stato rimosso: i progressi da qui in poi non si possono salvare.|セーブファイルが削除されました。これ以降の進行状況は保存できません。|저장 파일이 삭제되었습니다. 지금부터의 진행 상황은 저장할 수 없습니다.|O arquivo de salvamento foi removido: o progresso daqui em diante não pode ser salvo.|Файл сохранения удалён: дальнейший прогресс не сохранится.|ไฟล์บันทึกถูกลบแล้ว ความคืบหน้าต่อจากนี้จะบันทึกไม่ได้|Kayıt dosyası silindi: bundan sonraki ilerleme kaydedilemez.|Tệp lưu đã bị xóa: tiến độ từ giờ trở đi sẽ không được lưu.
Another game has taken over the save folder: progress here is no longer saved.|Ein anderes Spiel hat den Speicherordner übernommen: Der Fortschritt hier wird nicht mehr gespeichert.|Otro juego ha tomado la carpeta de guardado: el progreso aquí ya no se guarda.|Un autre jeu a pris le dossier de sauvegarde : la progression ici n'est plus sauvegardée.|Gim lain telah mengambil alih folder simpanan: kemajuan di sini tidak lagi disimpan.|Un altro gioco ha preso la cartella dei salvataggi: i progressi qui non vengono più salvati.|別のゲームがセーブフォルダーを使い始めました。ここでの進行状況はもう保存されません。|다른 게임이 저장 폴더를 가져갔습니다. 여기서의 진행 상황은 더 이상 저장되지 않습니다.|Outro jogo assumiu a pasta de salvamento: o progresso aqui não é mais salvo.|Другая игра заняла папку сохранений: прогресс здесь больше не сохраняется.|เกมอื่นเข้าใช้โฟลเดอร์บันทึกแล้ว ความคืบหน้าที่นี่จะไม่ถูกบันทึกอีก|Başka bir oyun kayıt klasörünü devraldı: buradaki ilerleme artık kaydedilmiyor.|Một trò chơi khác đã chiếm thư mục lưu: tiến độ ở đây không còn được lưu.
The save cannot be opened and is left as it is. Close any program that may be using it and try again.|Der Spielstand kann nicht geöffnet werden und bleibt unverändert. Schließe Programme, die ihn benutzen könnten, und versuche es erneut.|No se puede abrir la partida; queda tal como está. Cierra cualquier programa que pueda estar usándola y vuelve a intentarlo.|La sauvegarde ne peut pas être ouverte et reste intacte. Fermez tout programme qui pourrait l'utiliser et réessayez.|Simpanan tidak dapat dibuka dan dibiarkan apa adanya. Tutup program yang mungkin memakainya, lalu coba lagi.|Il salvataggio non si può aprire e resta com'è. Chiudi i programmi che potrebbero usarlo e riprova.|セーブを開けません。セーブはそのまま残ります。使っている可能性のあるプログラムを閉じて、もう一度お試しください。|저장 파일을 열 수 없어 그대로 둡니다. 저장 파일을 사용 중일 수 있는 프로그램을 닫고 다시 시도하세요.|O salvamento não pode ser aberto e fica como está. Feche programas que possam estar usando-o e tente de novo.|Сохранение не открывается и остаётся нетронутым. Закройте программы, которые могут его использовать, и попробуйте снова.|เปิดข้อมูลบันทึกไม่ได้ และจะคงไว้ตามเดิม โปรดปิดโปรแกรมที่อาจใช้งานอยู่แล้วลองอีกครั้ง|Kayıt açılamıyor ve olduğu gibi bırakıldı. Onu kullanıyor olabilecek programları kapatıp yeniden dene.|Không mở được bản lưu và bản lưu được giữ nguyên. Hãy đóng các chương trình có thể đang dùng nó rồi thử lại.
# --- moving a save, a problem report
Choose an .oxsave save file.|Wähle eine .oxsave-Spielstanddatei.|Elige un archivo de partida .oxsave.|Choisissez un fichier de sauvegarde .oxsave.|Pilih berkas simpanan .oxsave.|Scegli un file di salvataggio .oxsave.|.oxsave のセーブファイルを選んでください。|.oxsave 저장 파일을 선택하세요.|Escolha um arquivo de jogo salvo .oxsave.|Выберите файл сохранения .oxsave.|เลือกไฟล์เซฟ .oxsave|Bir .oxsave kayıt dosyası seçin.|Chọn một tệp lưu .oxsave.
Export save|Spiel exportieren|Exportar partida|Exporter la partie|Ekspor simpanan|Esporta salvataggio|セーブを書き出す|저장 내보내기|Exportar jogo|Экспорт сохранения|ส่งออกเซฟ|Kaydı dışa aktar|Xuất bản lưu
Import save|Spiel importieren|Importar partida|Importer une partie|Impor simpanan|Importa salvataggio|セーブを読み込む|저장 가져오기|Importar jogo|Импорт сохранения|นำเข้าเซฟ|Kaydı içe aktar|Nhập bản lưu
Report a problem|Problem melden|Informar de un problema|Signaler un problème|Laporkan masalah|Segnala un problema|問題を報告|문제 신고|Relatar um problema|Сообщить о проблеме|รายงานปัญหา|Sorun bildir|Báo lỗi
Save exported to:|Spielstand exportiert nach:|Partida exportada en:|Partie exportée dans :|Simpanan diekspor ke:|Salvataggio esportato in:|セーブの書き出し先:|저장을 내보낸 위치:|Jogo exportado para:|Сохранение экспортировано в:|ส่งออกเซฟไปที่:|Kayıt şuraya aktarıldı:|Đã xuất bản lưu tới:
Type the path of an .oxsave file, or drop the file on the window.|Gib den Pfad einer .oxsave-Datei ein oder zieh die Datei ins Fenster.|Escribe la ruta de un archivo .oxsave o arrástralo a la ventana.|Saisis le chemin d'un fichier .oxsave ou dépose le fichier sur la fenêtre.|Ketik jalur file .oxsave, atau seret file ke jendela.|Scrivi il percorso di un file .oxsave o trascina il file nella finestra.|.oxsave ファイルのパスを入力するか、ファイルをウィンドウにドロップしてください。|.oxsave 파일 경로를 입력하거나 파일을 창에 끌어다 놓으세요.|Digite o caminho de um arquivo .oxsave ou solte o arquivo na janela.|Введите путь к файлу .oxsave или перетащите файл в окно.|พิมพ์ที่อยู่ไฟล์ .oxsave หรือลากไฟล์มาวางในหน้าต่าง|Bir .oxsave dosyasının yolunu yaz ya da dosyayı pencereye bırak.|Nhập đường dẫn tệp .oxsave hoặc kéo tệp vào cửa sổ.
Check|Prüfen|Comprobar|Vérifier|Periksa|Controlla|確認|확인|Verificar|Проверить|ตรวจสอบ|Kontrol et|Kiểm tra
Load this save|Diesen Stand laden|Cargar esta partida|Charger cette partie|Muat simpanan ini|Carica questo salvataggio|このセーブを読み込む|이 저장 불러오기|Carregar este jogo|Загрузить это сохранение|โหลดเซฟนี้|Bu kaydı yükle|Tải bản lưu này
Level {0} · Stage {1} · Money {2}|Stufe {0} · Etappe {1} · Geld {2}|Nivel {0} · Etapa {1} · Dinero {2}|Niveau {0} · Étape {1} · Argent {2}|Level {0} · Tahap {1} · Uang {2}|Livello {0} · Fase {1} · Soldi {2}|レベル {0} · ステージ {1} · お金 {2}|레벨 {0} · 단계 {1} · 돈 {2}|Nível {0} · Etapa {1} · Dinheiro {2}|Уровень {0} · Этап {1} · Деньги {2}|เลเวล {0} · ขั้น {1} · เงิน {2}|Seviye {0} · Aşama {1} · Para {2}|Cấp {0} · Giai đoạn {1} · Tiền {2}
Exported {0}|Exportiert am {0}|Exportada el {0}|Exportée le {0}|Diekspor {0}|Esportato il {0}|{0} に書き出し|{0}에 내보냄|Exportado em {0}|Экспортировано {0}|ส่งออกเมื่อ {0}|Dışa aktarma: {0}|Xuất lúc {0}
Loading it replaces your game; your current save is kept as {0}.|Laden ersetzt dein Spiel; dein jetziger Stand bleibt als {0} erhalten.|Cargarla sustituye tu partida; la actual se guarda como {0}.|La charger remplace ta partie ; l'actuelle est gardée sous {0}.|Memuatnya menggantikan permainanmu; simpanan saat ini disimpan sebagai {0}.|Caricarlo sostituisce la tua partita; quella attuale resta in {0}.|読み込むと今のゲームが置き換わります。今のセーブは {0} として残ります。|불러오면 지금 게임이 바뀝니다. 지금 저장은 {0}(으)로 보관됩니다.|Carregar substitui o seu jogo; o atual fica guardado como {0}.|Загрузка заменит вашу игру; текущее сохранение останется как {0}.|การโหลดจะแทนที่เกมของคุณ เซฟปัจจุบันจะเก็บไว้เป็น {0}|Yüklemek oyununun yerini alır; şimdiki kayıt {0} olarak saklanır.|Tải sẽ thay thế trò chơi hiện tại; bản lưu hiện tại được giữ là {0}.
Loading the save…|Spielstand wird geladen…|Cargando la partida…|Chargement de la partie…|Memuat simpanan…|Caricamento del salvataggio…|セーブを読み込んでいます…|저장을 불러오는 중…|Carregando o jogo…|Загрузка сохранения…|กำลังโหลดเซฟ…|Kayıt yükleniyor…|Đang tải bản lưu…
Problem report saved to:|Problembericht gespeichert unter:|Informe guardado en:|Rapport enregistré dans :|Laporan masalah disimpan di:|Segnalazione salvata in:|問題レポートの保存先:|문제 보고서 저장 위치:|Relatório salvo em:|Отчёт о проблеме сохранён в:|บันทึกรายงานปัญหาไว้ที่:|Sorun raporu kaydedildi:|Đã lưu báo cáo lỗi tại:
Send us this file with a few words about what happened.|Schick uns diese Datei mit ein paar Worten, was passiert ist.|Envíanos este archivo con unas palabras sobre lo que pasó.|Envoie-nous ce fichier avec quelques mots sur ce qui s'est passé.|Kirimkan file ini kepada kami beserta sedikit penjelasan apa yang terjadi.|Inviaci questo file con due parole su cosa è successo.|このファイルを、何が起きたかの一言と一緒に送ってください。|이 파일과 함께 무슨 일이 있었는지 몇 마디 적어 보내 주세요.|Envie-nos este arquivo com algumas palavras sobre o que aconteceu.|Пришлите нам этот файл и пару слов о том, что произошло.|ส่งไฟล์นี้มาให้เราพร้อมเล่าสั้น ๆ ว่าเกิดอะไรขึ้น|Bu dosyayı, ne olduğunu anlatan birkaç sözle bize gönder.|Hãy gửi tệp này cho chúng tôi kèm vài dòng kể lại chuyện đã xảy ra.
The problem report could not be written.|Der Problembericht konnte nicht geschrieben werden.|No se pudo escribir el informe.|Le rapport n'a pas pu être écrit.|Laporan masalah tidak dapat ditulis.|Non è stato possibile scrivere la segnalazione.|問題レポートを書き込めませんでした。|문제 보고서를 쓸 수 없습니다.|Não foi possível gravar o relatório.|Не удалось записать отчёт о проблеме.|เขียนรายงานปัญหาไม่ได้|Sorun raporu yazılamadı.|Không thể ghi báo cáo lỗi.
The file cannot be read.|Die Datei lässt sich nicht lesen.|No se puede leer el archivo.|Le fichier ne peut pas être lu.|File tidak dapat dibaca.|Impossibile leggere il file.|ファイルを読み込めません。|파일을 읽을 수 없습니다.|Não é possível ler o arquivo.|Файл не удаётся прочитать.|อ่านไฟล์ไม่ได้|Dosya okunamıyor.|Không đọc được tệp.
This file is not an exported save.|Diese Datei ist kein exportierter Spielstand.|Este archivo no es una partida exportada.|Ce fichier n'est pas une partie exportée.|File ini bukan simpanan yang diekspor.|Questo file non è un salvataggio esportato.|このファイルは書き出したセーブではありません。|이 파일은 내보낸 저장이 아닙니다.|Este arquivo não é um jogo exportado.|Это не файл экспортированного сохранения.|ไฟล์นี้ไม่ใช่เซฟที่ส่งออก|Bu dosya dışa aktarılmış bir kayıt değil.|Tệp này không phải bản lưu đã xuất.
This save file is damaged.|Diese Spielstanddatei ist beschädigt.|Este archivo de partida está dañado.|Ce fichier de partie est endommagé.|File simpanan ini rusak.|Questo file di salvataggio è danneggiato.|このセーブファイルは壊れています。|이 저장 파일은 손상되었습니다.|Este arquivo de jogo está danificado.|Файл сохранения повреждён.|ไฟล์เซฟนี้เสียหาย|Bu kayıt dosyası bozuk.|Tệp lưu này bị hỏng.
This save comes from a newer version of the game. Update the game first.|Dieser Spielstand stammt aus einer neueren Spielversion. Aktualisiere zuerst das Spiel.|Esta partida viene de una versión más nueva del juego. Actualiza el juego primero.|Cette partie vient d'une version plus récente du jeu. Mets d'abord le jeu à jour.|Simpanan ini dari versi permainan yang lebih baru. Perbarui permainan dulu.|Questo salvataggio viene da una versione più recente del gioco. Aggiorna prima il gioco.|このセーブは新しいバージョンのゲームのものです。先にゲームを更新してください。|이 저장은 더 새로운 버전의 게임에서 만들어졌습니다. 먼저 게임을 업데이트하세요.|Este jogo vem de uma versão mais nova do jogo. Atualize o jogo primeiro.|Это сохранение из более новой версии игры. Сначала обновите игру.|เซฟนี้มาจากเกมเวอร์ชันที่ใหม่กว่า โปรดอัปเดตเกมก่อน|Bu kayıt oyunun daha yeni bir sürümünden. Önce oyunu güncelle.|Bản lưu này từ phiên bản trò chơi mới hơn. Hãy cập nhật trò chơi trước.
The save could not be written there.|Der Spielstand konnte dort nicht geschrieben werden.|No se pudo escribir la partida ahí.|La partie n'a pas pu être écrite à cet endroit.|Simpanan tidak dapat ditulis di sana.|Non è stato possibile scrivere il salvataggio lì.|そこにはセーブを書き込めませんでした。|그곳에 저장을 쓸 수 없습니다.|Não foi possível gravar o jogo ali.|Не удалось записать сохранение туда.|เขียนเซฟที่นั่นไม่ได้|Kayıt oraya yazılamadı.|Không thể ghi bản lưu vào đó.
# --- site panels
Crew|Team|Equipo|Équipe|Kru|Squadra|人員|인원|Equipe|Бригада|ทีมงาน|Ekip|Đội
Go to Research|Zur Forschung|Ir a investigar|Vers la recherche|Ke Riset|Vai alla ricerca|研究へ|연구하러 가기|Ir à pesquisa|К исследованию|ไปวิจัย|Araştırmaya git|Đi nghiên cứu
Builders Busy|Bautrupp beschäftigt|Obreros ocupados|Ouvriers occupés|Tukang Sibuk|Operai occupati|建設作業中|건설 인력 작업 중|Obra ocupada|Строители заняты|ช่างไม่ว่าง|İnşaatçılar meşgul|Thợ đang bận
Research Busy|Forschung läuft|Investigación en curso|Recherche en cours|Riset Berjalan|Ricerca in corso|研究を実施中|연구 진행 중|Pesquisa em curso|Идёт исследование|กำลังวิจัยอยู่|Araştırma sürüyor|Đang bận nghiên cứu
Sites to build|Noch zu bauen|Por construir|À construire|Belum dibangun|Da costruire|未建設の施設|건설할 시설|A construir|Ещё не построено|ยังไม่ได้สร้าง|İnşa edilecekler|Chưa xây
Done|Fertig|Hecho|Terminé|Selesai|Fatto|完了|완료|Concluído|Готово|เสร็จแล้ว|Bitti|Xong
Upgrade the vault to hold more money|Bau den Tresor aus, um mehr Geld zu halten|Mejora la cámara para guardar más dinero|Améliorez le coffre pour garder plus d'argent|Tingkatkan brankas untuk menyimpan lebih banyak uang|Potenzia il caveau per tenere più soldi|金庫を強化するとお金をもっと持てます|금고를 업그레이드하면 돈을 더 보관할 수 있어요|Melhore o cofre para guardar mais dinheiro|Улучшите хранилище, чтобы держать больше денег|อัปเกรดห้องนิรภัยเพื่อเก็บเงินได้มากขึ้น|Daha çok para için kasayı yükselt|Nâng cấp kho bạc để giữ nhiều tiền hơn
The vault is at its highest level|Der Tresor hat die höchste Stufe|La cámara está al nivel máximo|Le coffre est au niveau maximum|Brankas sudah di level tertinggi|Il caveau è al livello massimo|金庫は最高レベルです|금고가 최고 레벨입니다|O cofre está no nível máximo|Хранилище на максимальном уровне|ห้องนิรภัยอยู่เลเวลสูงสุดแล้ว|Kasa en yüksek seviyede|Kho bạc đã đạt cấp cao nhất
Comes with the Timber Yard|Kommt mit dem Holzplatz|Llega con el Aserradero|Vient avec le Chantier de bois|Hadir bersama Lahan Kayu|Arriva con il Deposito legname|木材置き場と一緒に完成|목재 야적장과 함께 완공|Vem com o Pátio de madeira|Появится вместе с Лесным складом|มาพร้อมกับลานไม้|Kereste Sahası ile gelir|Có cùng Bãi gỗ
Comes with the Ore Mine|Kommt mit der Erzmine|Llega con la Mina de mineral|Vient avec la Mine de minerai|Hadir bersama Tambang Bijih|Arriva con la Miniera|鉱山と一緒に完成|광산과 함께 완공|Vem com a Mina de minério|Появится вместе с Рудником|มาพร้อมกับเหมืองแร่|Maden Ocağı ile gelir|Có cùng Mỏ quặng
# --- the tutorial's dialogs
Welcome to your shipyard! Let's get the wood moving.|Willkommen in deiner Werft! Bringen wir das Holz in Bewegung.|¡Bienvenido a tu astillero! Pongamos la madera en marcha.|Bienvenue dans votre chantier naval ! Faisons circuler le bois.|Selamat datang di galangan kapalmu! Ayo gerakkan kayunya.|Benvenuto nel tuo cantiere! Mettiamo in moto il legname.|造船所へようこそ！まずは木材を動かしましょう。|조선소에 오신 것을 환영합니다! 먼저 목재를 움직여 봅시다.|Bem-vindo ao seu estaleiro! Vamos pôr a madeira em movimento.|Добро пожаловать на верфь! Запустим поток древесины.|ยินดีต้อนรับสู่อู่ต่อเรือของคุณ! มาเริ่มขนไม้กันเลย|Tersanene hoş geldin! Haydi keresteyi harekete geçirelim.|Chào mừng đến xưởng đóng tàu của bạn! Hãy cho gỗ chuyển động nào.
Tap the timber yard to build it.|Tippe auf den Holzplatz, um ihn zu bauen.|Toca el aserradero para construirlo.|Touchez le chantier de bois pour le construire.|Ketuk lahan kayu untuk membangunnya.|Tocca il deposito legname per costruirlo.|木材置き場をタップして建設しましょう。|목재 야적장을 탭해서 건설하세요.|Toque no pátio de madeira para construí-lo.|Нажмите на лесной склад, чтобы построить его.|แตะลานไม้เพื่อสร้าง|İnşa etmek için Kereste Sahası'na dokun.|Chạm vào bãi gỗ để xây dựng.
Building takes a few seconds. Your lumberjack is on the way.|Der Bau dauert nur Sekunden. Dein Holzfäller ist unterwegs.|La obra tarda unos segundos. Tu leñador ya viene.|La construction prend quelques secondes. Votre bûcheron arrive.|Pembangunan hanya beberapa detik. Penebangmu segera datang.|Bastano pochi secondi. Il tuo boscaiolo sta arrivando.|建設は数秒で終わります。木こりがもうすぐ来ます。|건설은 몇 초면 끝나요. 벌목꾼이 곧 도착합니다.|A obra leva poucos segundos. Seu lenhador já está a caminho.|Стройка займёт пару секунд. Лесоруб уже в пути.|ก่อสร้างแค่ไม่กี่วินาที คนตัดไม้กำลังมา|İnşaat birkaç saniye sürer. Oduncun yolda.|Xây chỉ mất vài giây. Tiều phu đang tới.
The lumberjack fells trees and stacks the logs.|Der Holzfäller fällt Bäume und stapelt die Stämme.|El leñador tala árboles y apila los troncos.|Le bûcheron abat les arbres et empile les grumes.|Penebang menebang pohon dan menumpuk kayu gelondongan.|Il boscaiolo abbatte gli alberi e impila i tronchi.|木こりが木を切り倒し、丸太を積み上げます。|벌목꾼이 나무를 베어 원목을 쌓아 둡니다.|O lenhador derruba árvores e empilha as toras.|Лесоруб валит деревья и складывает брёвна.|คนตัดไม้โค่นต้นไม้แล้ววางซุงเป็นกอง|Oduncu ağaçları keser ve kütükleri istifler.|Tiều phu đốn cây và xếp gỗ tròn thành đống.
The truck loads the logs and takes them to the conveyor.|Der Lastwagen lädt die Stämme und bringt sie zum Förderband.|El camión carga los troncos y los lleva a la cinta.|Le camion charge les grumes et les porte au tapis roulant.|Truk memuat kayu dan membawanya ke ban berjalan.|Il camion carica i tronchi e li porta al nastro.|トラックが丸太を積んでコンベアへ運びます。|트럭이 원목을 싣고 컨베이어로 옮깁니다.|O caminhão carrega as toras e as leva à esteira.|Грузовик везёт брёвна к конвейеру.|รถบรรทุกขนซุงไปที่สายพาน|Kamyon kütükleri yükler ve banda götürür.|Xe tải chở gỗ tròn đến băng chuyền.
The conveyor carries the log to sorting.|Das Förderband bringt den Stamm zur Sortierung.|La cinta lleva el tronco a la clasificación.|Le tapis emporte la grume vers le tri.|Ban berjalan membawa kayu ke penyortir.|Il nastro porta il tronco allo smistamento.|コンベアが丸太を仕分け場へ運びます。|컨베이어가 원목을 분류기로 보냅니다.|A esteira leva a tora para a triagem.|Конвейер везёт бревно на сортировку.|สายพานพาซุงไปยังจุดคัดแยก|Bant kütüğü ayırıcıya taşır.|Băng chuyền đưa gỗ tròn đến khu phân loại.
Sorting sends each log to the less busy line.|Die Sortierung schickt jeden Stamm zur freieren Linie.|La clasificación envía cada tronco a la línea menos ocupada.|Le tri envoie chaque grume à la ligne la moins chargée.|Penyortir mengirim tiap kayu ke lini yang lebih longgar.|Lo smistamento manda ogni tronco alla linea meno carica.|仕分け場は丸太を空いているラインへ送ります。|분류기는 원목을 덜 바쁜 라인으로 보냅니다.|A triagem envia cada tora para a linha menos ocupada.|Сортировка отправляет бревно на менее занятую линию.|จุดคัดแยกส่งซุงไปยังสายที่ว่างกว่า|Ayırıcı her kütüğü daha boş hatta gönderir.|Khu phân loại đưa gỗ đến dây chuyền rảnh hơn.
The line saws the log in half...|Die Linie sägt den Stamm erst in zwei Hälften...|La línea sierra el tronco por la mitad...|La ligne scie d'abord la grume en deux...|Lini menggergaji kayu menjadi dua...|La linea sega il tronco a metà...|ラインはまず丸太を半分に切って...|라인은 먼저 원목을 반으로 자르고...|A linha serra a tora ao meio...|Линия распиливает бревно пополам...|สายการผลิตเลื่อยซุงเป็นสองท่อน...|Hat kütüğü önce ikiye keser...|Dây chuyền cưa đôi gỗ tròn...
...then presses it into a plank. Every step pays!|...und presst ihn dann zu einem Brett. Jeder Schritt bringt Geld!|...y luego lo prensa en una tabla. ¡Cada paso da dinero!|...puis la presse en planche. Chaque étape rapporte !|...lalu menekannya jadi papan. Tiap langkah menghasilkan uang!|...poi lo pressa in un'asse. Ogni passo rende!|...次に板へプレスします。どの工程でも稼げます！|...이어서 판자로 압축합니다. 단계마다 수익이 나요!|...e depois a prensa numa tábua. Cada etapa rende!|...а затем прессует в доску. Каждый шаг приносит доход!|...แล้วอัดเป็นแผ่นไม้ ทุกขั้นตอนได้เงิน!|...sonra preste tahtaya çevirir. Her adım kazandırır!|...rồi ép thành ván. Mỗi bước đều có tiền!
Forklifts carry the planks to the gantry crane.|Gabelstapler bringen die Bretter zum Portalkran.|Las carretillas llevan las tablas a la grúa pórtico.|Les chariots élévateurs portent les planches au portique.|Forklift membawa papan ke gantri.|I muletti portano le assi alla gru a portale.|フォークリフトが板をガントリーへ運びます。|지게차가 판자를 갠트리로 옮깁니다.|As empilhadeiras levam as tábuas ao pórtico.|Погрузчики везут доски к козловому крану.|รถยกขนแผ่นไม้ไปที่เครน|Forkliftler tahtaları vince taşır.|Xe nâng chở ván đến cẩu trục.
The crane stores planks and makes ship parts from them.|Der Kran lagert Bretter und baut daraus Schiffsteile.|La grúa guarda las tablas y hace piezas de barco con ellas.|Le portique stocke les planches et en fait des pièces de navire.|Gantri menyimpan papan dan membuat suku cadang kapal darinya.|La gru conserva le assi e ne ricava parti di nave.|ガントリーは板を蓄え、船の部品を作ります。|갠트리는 판자를 보관하고 선박 부품을 만듭니다.|O pórtico guarda as tábuas e faz peças de navio com elas.|Кран хранит доски и делает из них детали судна.|เครนเก็บแผ่นไม้และใช้ทำชิ้นส่วนเรือ|Vinç tahtaları depolar ve onlardan gemi parçası yapar.|Cẩu trục cất ván và làm bộ phận tàu từ chúng.
Ships are built for orders. Open the orders and take the first one!|Schiffe werden auf Bestellung gebaut. Öffne die Aufträge und nimm den ersten an!|Los barcos se hacen por encargo. ¡Abre los pedidos y acepta el primero!|Les navires se font sur commande. Ouvrez les commandes et acceptez la première !|Kapal dibuat sesuai pesanan. Buka pesanan dan terima yang pertama!|Le navi si costruiscono su ordine. Apri gli ordini e accetta il primo!|船は注文を受けて造ります。注文を開いて最初の注文を受けましょう！|배는 주문을 받아 만듭니다. 주문을 열고 첫 주문을 받으세요!|Navios são feitos sob encomenda. Abra os pedidos e aceite o primeiro!|Суда строятся под заказ. Откройте заказы и примите первый!|เรือสร้างตามคำสั่งซื้อ เปิดคำสั่งซื้อแล้วรับรายการแรกเลย!|Gemiler siparişle yapılır. Siparişleri aç ve ilkini kabul et!|Tàu được đóng theo đơn. Mở đơn hàng và nhận đơn đầu tiên!
The dock fits the parts one by one. Let's speed it up!|Das Dock baut die Teile nacheinander ein. Machen wir schneller!|El dique monta las piezas una a una. ¡Vamos a acelerarlo!|La cale assemble les pièces une à une. Accélérons un peu !|Dok memasang suku cadang satu per satu. Ayo percepat!|Il bacino monta le parti una a una. Acceleriamo!|ドックが部品を一つずつ組み立てます。少し早送りしましょう！|도크가 부품을 하나씩 조립합니다. 조금 빠르게 해 볼까요!|A doca monta as peças uma a uma. Vamos acelerar!|Док ставит детали одну за другой. Ускорим!|อู่ประกอบชิ้นส่วนทีละชิ้น มาเร่งให้เร็วขึ้นกัน!|Havuz parçaları tek tek takar. Hadi hızlandıralım!|Ụ tàu lắp từng bộ phận. Tăng tốc nào!
Your first ship is afloat!|Dein erstes Schiff schwimmt!|¡Tu primer barco ya flota!|Votre premier navire flotte !|Kapal pertamamu sudah mengapung!|La tua prima nave galleggia!|最初の船が進水しました！|첫 배가 물에 떴어요!|Seu primeiro navio está na água!|Первое судно на плаву!|เรือลำแรกของคุณลอยน้ำแล้ว!|İlk geminiz suda!|Con tàu đầu tiên đã hạ thủy!
The order is done! Claim its reward.|Der Auftrag ist fertig! Hol dir die Belohnung.|¡Pedido completado! Cobra la recompensa.|Commande terminée ! Réclamez la récompense.|Pesanan selesai! Klaim hadiahnya.|Ordine completato! Riscuoti la ricompensa.|注文が完了しました！報酬を受け取りましょう。|주문 완료! 보상을 받으세요.|Pedido concluído! Receba a recompensa.|Заказ выполнен! Заберите награду.|คำสั่งซื้อเสร็จแล้ว! รับรางวัลได้เลย|Sipariş tamam! Ödülünü al.|Đơn hàng xong! Nhận thưởng thôi.
Upgrades earn more. Tap the timber yard.|Verbesserungen bringen mehr. Tippe auf den Holzplatz.|Las mejoras dan más dinero. Toca el aserradero.|Les améliorations rapportent plus. Touchez le chantier de bois.|Peningkatan menghasilkan lebih banyak. Ketuk lahan kayu.|I miglioramenti rendono di più. Tocca il deposito legname.|アップグレードで稼ぎが増えます。木材置き場をタップ。|업그레이드하면 더 벌어요. 목재 야적장을 탭하세요.|Melhorias rendem mais. Toque no pátio de madeira.|Улучшения приносят больше. Нажмите на лесной склад.|อัปเกรดแล้วได้เงินมากขึ้น แตะลานไม้|Yükseltmeler daha çok kazandırır. Kereste Sahası'na dokun.|Nâng cấp để kiếm nhiều hơn. Chạm vào bãi gỗ.
Raise the unit price: every log earns more.|Erhöhe den Stückpreis: Jeder Stamm bringt mehr.|Sube el precio unitario: cada tronco rinde más.|Augmentez le prix unitaire : chaque grume rapporte plus.|Naikkan harga satuan: tiap kayu menghasilkan lebih.|Alza il prezzo unitario: ogni tronco rende di più.|単価を上げると、丸太一本ごとの稼ぎが増えます。|단가를 올리면 원목마다 더 벌어요.|Aumente o preço unitário: cada tora rende mais.|Поднимите цену за штуку: каждое бревно принесёт больше.|เพิ่มราคาต่อชิ้น ซุงทุกท่อนจะได้เงินมากขึ้น|Birim fiyatı artır: her kütük daha çok kazandırır.|Tăng đơn giá: mỗi khúc gỗ kiếm được nhiều hơn.
Well done! The whole yard is yours now.|Gut gemacht! Die ganze Werft gehört jetzt dir.|¡Bien hecho! Ahora todo el astillero es tuyo.|Bravo ! Tout le chantier est à vous maintenant.|Kerja bagus! Seluruh galangan kini milikmu.|Ben fatto! Ora tutto il cantiere è tuo.|よくできました！これで造船所はすべてあなたのものです。|잘했어요! 이제 조선소 전체가 당신 것입니다.|Muito bem! Agora o estaleiro inteiro é seu.|Отлично! Теперь вся верфь в ваших руках.|เยี่ยมมาก! ตอนนี้อู่ต่อเรือทั้งหมดเป็นของคุณแล้ว|Aferin! Artık tüm tersane senin.|Làm tốt lắm! Giờ cả xưởng là của bạn.
The lumberjack is felling the first tree...|Der Holzfäller fällt den ersten Baum...|El leñador está talando el primer árbol...|Le bûcheron abat le premier arbre...|Penebang sedang menebang pohon pertama...|Il boscaiolo sta abbattendo il primo albero...|木こりが最初の木を切っています…|벌목꾼이 첫 나무를 베고 있어요…|O lenhador está cortando a primeira árvore...|Лесоруб валит первое дерево...|คนตัดไม้กำลังโค่นต้นไม้ต้นแรก...|Oduncu ilk ağacı kesiyor...|Tiều phu đang đốn cây đầu tiên...
The truck is taking the logs to the conveyor...|Der Lastwagen bringt die Stämme zum Förderband...|El camión lleva los troncos a la cinta...|Le camion porte les grumes au tapis...|Truk sedang membawa kayu ke konveyor...|Il camion porta i tronchi al nastro...|トラックが丸太をコンベアへ運んでいます…|트럭이 원목을 컨베이어로 옮기고 있어요…|O caminhão leva as toras à esteira...|Грузовик везёт брёвна к конвейеру...|รถบรรทุกกำลังขนซุงไปที่สายพาน...|Kamyon kütükleri banda taşıyor...|Xe tải đang chở gỗ tới băng chuyền...
The log rides the conveyor to sorting...|Der Stamm fährt auf dem Förderband zur Sortierung...|El tronco viaja por la cinta hacia la clasificación...|La grume file sur le tapis vers le tri...|Kayu meluncur di konveyor ke penyortir...|Il tronco viaggia sul nastro verso lo smistamento...|丸太がコンベアで仕分け場へ向かっています…|원목이 컨베이어를 타고 분류기로 가요…|A tora segue pela esteira até a triagem...|Бревно едет по конвейеру на сортировку...|ซุงกำลังไปตามสายพานสู่จุดคัดแยก...|Kütük bantla ayırıcıya gidiyor...|Khúc gỗ đang theo băng chuyền tới khu phân loại...
Sorting is choosing a line for the log...|Die Sortierung wählt eine Linie für den Stamm...|La clasificación elige una línea para el tronco...|Le tri choisit une ligne pour la grume...|Penyortir sedang memilih lini untuk kayu...|Lo smistamento sceglie una linea per il tronco...|仕分け場が丸太のラインを選んでいます…|분류기가 원목을 보낼 라인을 고르고 있어요…|A triagem escolhe uma linha para a tora...|Сортировка выбирает линию для бревна...|จุดคัดแยกกำลังเลือกสายการผลิตให้ซุง...|Ayırıcı kütük için bir hat seçiyor...|Khu phân loại đang chọn dây chuyền cho khúc gỗ...
The line is working the log...|Die Linie bearbeitet den Stamm...|La línea está trabajando el tronco...|La ligne travaille la grume...|Lini sedang mengolah kayu...|La linea sta lavorando il tronco...|ラインが丸太を加工しています…|라인이 원목을 가공하고 있어요…|A linha está trabalhando a tora...|Линия обрабатывает бревно...|สายการผลิตกำลังแปรรูปซุง...|Hat kütüğü işliyor...|Dây chuyền đang gia công khúc gỗ...
The first plank is on its way to the store...|Das erste Brett ist auf dem Weg zum Lager...|El primer tablón va camino del almacén...|La première planche part vers le stock...|Papan pertama sedang menuju gudang...|La prima tavola va verso il deposito...|最初の板が置き場へ向かっています…|첫 판자가 보관소로 가고 있어요…|A primeira tábua vai para o estoque...|Первая доска едет на склад...|ไม้กระดานแผ่นแรกกำลังไปที่คลัง...|İlk kalas depoya gidiyor...|Tấm ván đầu tiên đang tới kho...
The first planks are on their way...|Die ersten Bretter sind unterwegs...|Los primeros tablones están en camino...|Les premières planches sont en route...|Papan-papan pertama sedang dalam perjalanan...|Le prime tavole sono in arrivo...|最初の板が運ばれています…|첫 판자들이 가는 중이에요…|As primeiras tábuas estão a caminho...|Первые доски уже в пути...|ไม้กระดานชุดแรกกำลังมา...|İlk kalaslar yolda...|Những tấm ván đầu tiên đang trên đường...
The dock is fitting the parts...|Das Dock baut die Teile ein...|El dique está montando las piezas...|La cale assemble les pièces...|Dok sedang memasang komponen...|Il bacino sta montando i pezzi...|ドックが部品を組み付けています…|도크가 부품을 조립하고 있어요…|A doca está montando as peças...|Док ставит детали...|อู่กำลังประกอบชิ้นส่วน...|Havuz parçaları takıyor...|Ụ tàu đang lắp các bộ phận...
# --- what a player is told: the money limit, the yard's state, the guide's waits
Vault full: upgrade|Tresor voll: ausbauen|Cámara llena: mejorar|Coffre plein : améliorer|Brankas penuh: tingkatkan|Caveau pieno: potenzia|金庫が満杯：強化|금고 가득: 업그레이드|Cofre cheio: melhorar|Хранилище полно: улучшить|ห้องนิรภัยเต็ม: อัปเกรด|Kasa dolu: yükselt|Kho bạc đầy: nâng cấp
** (vault full)|** (Tresor voll)|** (cámara llena)|** (coffre plein)|** (brankas penuh)|** (caveau pieno)|**（金庫が満杯）|** (금고 가득)|** (cofre cheio)|** (хранилище полно)|** (ห้องนิรภัยเต็ม)|** (kasa dolu)|** (kho bạc đầy)
** (full)|** (voll)|** (lleno)|** (plein)|** (penuh)|** (pieno)|**（満杯）|** (가득)|** (cheio)|** (полно)|** (เต็ม)|** (dolu)|** (đầy)
Claim to go on|Abholen, dann weiter|Cobra para seguir|Réclamez pour continuer|Klaim untuk lanjut|Riscuoti per continuare|受け取って再開|받아야 계속돼요|Receba para seguir|Заберите награду|รับรางวัลเพื่อไปต่อ|Devam için al|Nhận để tiếp tục
One order runs at a time|Es läuft immer nur ein Auftrag|Solo un pedido a la vez|Une seule commande à la fois|Hanya satu pesanan sekaligus|Un solo ordine alla volta|注文は一度に一つだけ|주문은 한 번에 하나만|Só um pedido por vez|Одновременно только один заказ|รับได้ครั้งละหนึ่งคำสั่ง|Aynı anda tek sipariş|Mỗi lần chỉ một đơn hàng
Vault full: only ** received|Tresor voll: nur ** erhalten|Cámara llena: solo recibiste **|Coffre plein : seulement ** reçus|Brankas penuh: hanya ** diterima|Caveau pieno: ricevuti solo **|金庫が満杯：受け取れたのは**だけ|금고 가득: **만 받았습니다|Cofre cheio: só ** recebidos|Хранилище полно: получено только **|ห้องนิรภัยเต็ม: ได้รับเพียง **|Kasa dolu: yalnızca ** alındı|Kho bạc đầy: chỉ nhận được **
"""

# Sentence shapes of the builders (texts.py), with {a} and {b} for the parts translated in
# turn and {n} for numbers. The shapes avoid articles and cases that would depend on the part.
_SHAPES = [
    (r"Build the (?P<a>.+) to research it", {
        "German": "Zum Erforschen bauen: {a}", "Spanish": "Construye {a} para investigarlo",
        "French": "Construisez {a} pour la recherche", "Indonesian": "Bangun {a} untuk merisetnya",
        "Italian": "Costruisci {a} per la ricerca", "Japanese": "{a}を建設すると研究できます",
        "Korean": "{a}을(를) 건설하면 연구할 수 있습니다", "Portuguese": "Construa {a} para pesquisar",
        "Russian": "Для изучения постройте: {a}", "Thai": "สร้าง{a}เพื่อวิจัย",
        "Turkish": "Araştırmak için inşa et: {a}", "Vietnamese": "Xây {a} để nghiên cứu"}),
    (r"Build the (?P<a>.+)", {
        "German": "Bauen: {a}", "Spanish": "Construye: {a}", "French": "Construire : {a}",
        "Indonesian": "Bangun {a}", "Italian": "Costruisci: {a}", "Japanese": "{a}を建設",
        "Korean": "{a} 건설", "Portuguese": "Construa: {a}", "Russian": "Построить: {a}",
        "Thai": "สร้าง{a}", "Turkish": "İnşa et: {a}", "Vietnamese": "Xây {a}"}),
    (r"Raise the (?P<a>.+) to level (?P<n>\d+)", {
        "German": "{a} auf Stufe {n}", "Spanish": "{a} al nivel {n}", "French": "{a} au niveau {n}",
        "Indonesian": "{a} ke level {n}", "Italian": "{a} al livello {n}",
        "Japanese": "{a}をレベル{n}に", "Korean": "{a} 레벨 {n} 달성", "Portuguese": "{a} ao nível {n}",
        "Russian": "{a}: уровень {n}", "Thai": "{a} ถึงเลเวล {n}", "Turkish": "{a}: seviye {n}",
        "Vietnamese": "{a} lên cấp {n}"}),
    (r"Raise (?P<a>.+) to level (?P<n>\d+)", {
        "German": "{a} auf Stufe {n}", "Spanish": "{a} al nivel {n}", "French": "{a} au niveau {n}",
        "Indonesian": "{a} ke level {n}", "Italian": "{a} al livello {n}",
        "Japanese": "{a}をレベル{n}に", "Korean": "{a} 레벨 {n} 달성", "Portuguese": "{a} ao nível {n}",
        "Russian": "{a}: уровень {n}", "Thai": "{a} ถึงเลเวล {n}", "Turkish": "{a}: seviye {n}",
        "Vietnamese": "{a} lên cấp {n}"}),
    (r"(?P<a>.+) Price", {
        "German": "{a}: Preis", "Spanish": "{a}: precio", "French": "{a} : prix",
        "Indonesian": "{a}: Harga", "Italian": "{a}: prezzo", "Japanese": "{a} 単価",
        "Korean": "{a} 단가", "Portuguese": "{a}: preço", "Russian": "{a}: цена",
        "Thai": "{a} ราคา", "Turkish": "{a}: Fiyat", "Vietnamese": "{a}: Giá"}),
    (r"(?P<a>.+) Speed", {
        "German": "{a}: Tempo", "Spanish": "{a}: velocidad", "French": "{a} : vitesse",
        "Indonesian": "{a}: Kecepatan", "Italian": "{a}: velocità",
        "Japanese": "{a} 効率", "Korean": "{a} 효율", "Portuguese": "{a}: velocidade",
        "Russian": "{a}: скорость", "Thai": "{a} ความเร็ว", "Turkish": "{a}: Hız",
        "Vietnamese": "{a}: Tốc độ"}),
    (r"Research for the (?P<a>.+)", {
        "German": "Forschung: {a}", "Spanish": "Investigación: {a}", "French": "Recherche : {a}",
        "Indonesian": "Riset {a}", "Italian": "Ricerca: {a}", "Japanese": "{a}の研究",
        "Korean": "{a} 연구", "Portuguese": "Pesquisa: {a}", "Russian": "Исследования: {a}",
        "Thai": "งานวิจัยของ{a}", "Turkish": "Araştırma: {a}", "Vietnamese": "Nghiên cứu {a}"}),
    (r"(?P<a>.+) Foreman", {
        "German": "Vorarbeiter: {a}", "Spanish": "Capataz: {a}", "French": "Contremaître : {a}",
        "Indonesian": "Mandor {a}", "Italian": "Caposquadra: {a}", "Japanese": "{a}の主任",
        "Korean": "{a} 반장", "Portuguese": "Capataz: {a}", "Russian": "Бригадир: {a}",
        "Thai": "หัวหน้า{a}", "Turkish": "Ustabaşı: {a}", "Vietnamese": "Đốc công {a}"}),
    (r"Boosts the income, speed and upgrades of the (?P<a>.+)", {
        "German": "Mehr Einnahmen, Tempo und schnellere Ausbauten: {a}",
        "Spanish": "Más ingresos, velocidad y mejoras: {a}",
        "French": "Plus de revenus, de vitesse et d'améliorations : {a}",
        "Indonesian": "Menaikkan pendapatan, kecepatan, dan peningkatan {a}",
        "Italian": "Più guadagni, velocità e potenziamenti: {a}",
        "Japanese": "{a}の収益・速度・アップグレードを強化", "Korean": "{a}의 수익·속도·업그레이드 강화",
        "Portuguese": "Mais renda, velocidade e melhorias: {a}",
        "Russian": "Больше дохода, скорости и улучшений: {a}",
        "Thai": "เพิ่มรายได้ ความเร็ว และการอัปเกรดของ{a}",
        "Turkish": "Kazanç, hız ve yükseltmeleri artırır: {a}",
        "Vietnamese": "Tăng thu nhập, tốc độ và nâng cấp cho {a}"}),
    (r"(?P<a>.+) unit price up\. Current bonus: \*\*%", {
        "German": "{a}: höherer Stückpreis. Bonus: **%", "Spanish": "{a}: más precio. Bono: **%",
        "French": "{a} : prix en hausse. Bonus : **%", "Indonesian": "{a}: harga naik. Bonus: **%",
        "Italian": "{a}: prezzo più alto. Bonus: **%", "Japanese": "{a}の単価アップ。現在：**%",
        "Korean": "{a} 단가 상승. 현재 보너스: **%", "Portuguese": "{a}: preço maior. Bônus: **%",
        "Russian": "{a}: цена выше. Бонус: **%", "Thai": "{a} ราคาเพิ่มขึ้น โบนัส: **%",
        "Turkish": "{a}: fiyat artışı. Bonus: **%", "Vietnamese": "{a}: tăng đơn giá. Thưởng: **%"}),
    (r"(?P<a>.+) works faster\. Current speed-up: \*\*%", {
        "German": "{a} arbeitet schneller. Tempo: +**%", "Spanish": "{a} trabaja más rápido: +**%",
        "French": "{a} travaille plus vite : +**%", "Indonesian": "{a} bekerja lebih cepat: +**%",
        "Italian": "{a} lavora più in fretta: +**%", "Japanese": "{a}の作業が速くなる。現在：+**%",
        "Korean": "{a} 작업 속도 상승. 현재: +**%", "Portuguese": "{a} trabalha mais rápido: +**%",
        "Russian": "{a} работает быстрее: +**%", "Thai": "{a} ทำงานเร็วขึ้น: +**%",
        "Turkish": "{a} daha hızlı çalışır: +**%", "Vietnamese": "{a} làm nhanh hơn: +**%"}),
    (r"Forklifts at the (?P<a>.+): \*\*", {
        "German": "Stapler ({a}): **", "Spanish": "Carretillas ({a}): **",
        "French": "Chariots ({a}) : **", "Indonesian": "Forklift ({a}): **",
        "Italian": "Muletti ({a}): **", "Japanese": "{a}のフォークリフト：**",
        "Korean": "{a} 지게차: **", "Portuguese": "Empilhadeiras ({a}): **",
        "Russian": "Погрузчики ({a}): **", "Thai": "รถยก ({a}): **", "Turkish": "Forklift ({a}): **",
        "Vietnamese": "Xe nâng ({a}): **"}),
    (r"Trucks at the (?P<a>.+): \*\*", {
        "German": "Lkw ({a}): **", "Spanish": "Camiones ({a}): **", "French": "Camions ({a}) : **",
        "Indonesian": "Truk ({a}): **", "Italian": "Camion ({a}): **",
        "Japanese": "{a}のトラック：**", "Korean": "{a} 트럭: **", "Portuguese": "Caminhões ({a}): **",
        "Russian": "Грузовики ({a}): **", "Thai": "รถบรรทุก ({a}): **", "Turkish": "Kamyon ({a}): **",
        "Vietnamese": "Xe tải ({a}): **"}),
    (r"Workers at the (?P<a>.+): \*\*", {
        "German": "Arbeiter ({a}): **", "Spanish": "Trabajadores ({a}): **",
        "French": "Ouvriers ({a}) : **", "Indonesian": "Pekerja ({a}): **",
        "Italian": "Operai ({a}): **", "Japanese": "{a}の作業員：**", "Korean": "{a} 작업자: **",
        "Portuguese": "Trabalhadores ({a}): **", "Russian": "Рабочие ({a}): **",
        "Thai": "คนงาน ({a}): **", "Turkish": "İşçi ({a}): **", "Vietnamese": "Công nhân ({a}): **"}),
    (r"(?P<a>.+) Cost Cut", {
        "German": "{a}: Kosten runter", "Spanish": "{a}: menos coste", "French": "{a} : coûts réduits",
        "Indonesian": "{a}: Hemat Biaya", "Italian": "{a}: costi ridotti", "Japanese": "{a} コスト削減",
        "Korean": "{a} 비용 절감", "Portuguese": "{a}: menos custo", "Russian": "{a}: дешевле",
        "Thai": "{a} ลดต้นทุน", "Turkish": "{a}: Maliyet İndirimi", "Vietnamese": "{a}: Giảm chi phí"}),
    (r"(?P<a>.+) Income I", {
        "German": "{a}: Einnahmen I", "Spanish": "{a}: ingresos I", "French": "{a} : revenus I",
        "Indonesian": "{a}: Pendapatan I", "Italian": "{a}: guadagni I", "Japanese": "{a} 収益 I",
        "Korean": "{a} 수익 I", "Portuguese": "{a}: renda I", "Russian": "{a}: доход I",
        "Thai": "{a} รายได้ I", "Turkish": "{a}: Kazanç I", "Vietnamese": "{a}: Thu nhập I"}),
    (r"(?P<a>.+) (?P<r>I|II|III|IV)", {lang: "{a} {r}" for lang in LANGS}),
    (r"Finish (?P<a>.+) first", {
        "German": "Zuerst: {a}", "Spanish": "Antes: {a}", "French": "D'abord : {a}",
        "Indonesian": "Selesaikan dulu: {a}", "Italian": "Prima: {a}", "Japanese": "先に「{a}」を完了",
        "Korean": "먼저 완료: {a}", "Portuguese": "Antes: {a}", "Russian": "Сначала: {a}",
        "Thai": "ต้องทำก่อน: {a}", "Turkish": "Önce: {a}", "Vietnamese": "Cần xong trước: {a}"}),
    (r"Allows building (?P<a>.+)", {
        "German": "Erlaubt den Bau: {a}", "Spanish": "Permite construir: {a}",
        "French": "Permet de construire : {a}", "Indonesian": "Membuka pembangunan {a}",
        "Italian": "Permette di costruire: {a}", "Japanese": "{a}を建設できるようになる",
        "Korean": "{a} 건설 가능", "Portuguese": "Permite construir: {a}",
        "Russian": "Можно построить: {a}", "Thai": "ปลดล็อกการสร้าง{a}",
        "Turkish": "İnşa edilebilir: {a}", "Vietnamese": "Cho phép xây {a}"}),
    (r"Building, upgrades and items of the (?P<a>.+) cost 20% less", {
        "German": "{a}: Bau, Ausbau und Verbesserungen 20 % günstiger",
        "Spanish": "{a}: obras, mejoras y objetos un 20 % más baratos",
        "French": "{a} : construction, améliorations et objets 20 % moins chers",
        "Indonesian": "{a}: bangun, tingkatkan, dan item 20% lebih murah",
        "Italian": "{a}: costruzione, potenziamenti e oggetti -20%",
        "Japanese": "{a}の建設・アップグレード・アイテムが20%安くなる",
        "Korean": "{a}의 건설·업그레이드·아이템 비용 20% 할인",
        "Portuguese": "{a}: obra, melhorias e itens 20% mais baratos",
        "Russian": "{a}: стройка, улучшения и предметы на 20% дешевле",
        "Thai": "{a}: การสร้าง อัปเกรด และไอเทมถูกลง 20%",
        "Turkish": "{a}: inşa, yükseltme ve eşyalar %20 daha ucuz",
        "Vietnamese": "{a}: xây dựng, nâng cấp và vật phẩm rẻ hơn 20%"}),
    (r"(?P<a>.+) unit price \+50%", {
        "German": "{a}: Stückpreis +50 %", "Spanish": "{a}: precio unitario +50 %",
        "French": "{a} : prix unitaire +50 %", "Indonesian": "{a}: harga satuan +50%",
        "Italian": "{a}: prezzo unitario +50%", "Japanese": "{a}の単価+50%",
        "Korean": "{a} 단가 +50%", "Portuguese": "{a}: preço unitário +50%",
        "Russian": "{a}: цена за штуку +50%", "Thai": "{a} ราคาต่อหน่วย +50%",
        "Turkish": "{a}: birim fiyat +%50", "Vietnamese": "{a}: đơn giá +50%"}),
    (r"The (?P<a>.+) can be raised to level (?P<n>\d+)", {
        "German": "{a}: bis Stufe {n} möglich", "Spanish": "{a}: hasta el nivel {n}",
        "French": "{a} : jusqu'au niveau {n}", "Indonesian": "{a} bisa naik ke level {n}",
        "Italian": "{a}: fino al livello {n}", "Japanese": "{a}をレベル{n}まで上げられる",
        "Korean": "{a} 최대 레벨 {n}", "Portuguese": "{a}: até o nível {n}",
        "Russian": "{a}: до уровня {n}", "Thai": "{a} อัปได้ถึงเลเวล {n}",
        "Turkish": "{a}: seviye {n}'e kadar", "Vietnamese": "{a} lên được cấp {n}"}),
    (r"(?P<a>.+) Order", {
        "German": "Auftrag: {a}", "Spanish": "Pedido: {a}", "French": "Commande : {a}",
        "Indonesian": "Pesanan {a}", "Italian": "Ordine: {a}", "Japanese": "{a}の注文",
        "Korean": "{a} 주문", "Portuguese": "Pedido: {a}", "Russian": "Заказ: {a}",
        "Thai": "คำสั่งต่อ{a}", "Turkish": "Sipariş: {a}", "Vietnamese": "Đơn {a}"}),
    (r"A client wants a (?P<a>.+)", {
        "German": "Ein Kunde bestellt: {a}", "Spanish": "Un cliente quiere: {a}",
        "French": "Un client veut : {a}", "Indonesian": "Klien memesan {a}",
        "Italian": "Un cliente vuole: {a}", "Japanese": "お客様が{a}をご注文",
        "Korean": "고객이 {a}을(를) 주문했습니다", "Portuguese": "Um cliente quer: {a}",
        "Russian": "Клиент заказал: {a}", "Thai": "ลูกค้าต้องการ{a}",
        "Turkish": "Bir müşteri istiyor: {a}", "Vietnamese": "Khách đặt {a}"}),
    (r"The (?P<a>.+) needs planks", {
        "German": "{a}: braucht Bretter", "Spanish": "{a}: necesita tablas",
        "French": "{a} : il faut des planches", "Indonesian": "{a} butuh papan",
        "Italian": "{a}: servono assi", "Japanese": "{a}には板材が必要",
        "Korean": "{a}에는 판재가 필요합니다", "Portuguese": "{a}: precisa de tábuas",
        "Russian": "{a}: нужны доски", "Thai": "{a}ต้องใช้แผ่นไม้",
        "Turkish": "{a}: tahta gerekir", "Vietnamese": "{a} cần ván gỗ"}),
    (r"Research required: (?P<a>.+)", {
        "German": "Forschung nötig: {a}", "Spanish": "Requiere investigación: {a}",
        "French": "Recherche requise : {a}", "Indonesian": "Perlu riset: {a}",
        "Italian": "Ricerca richiesta: {a}", "Japanese": "必要な研究：{a}",
        "Korean": "필요한 연구: {a}", "Portuguese": "Pesquisa necessária: {a}",
        "Russian": "Нужно исследование: {a}", "Thai": "ต้องวิจัย: {a}",
        "Turkish": "Gereken araştırma: {a}", "Vietnamese": "Cần nghiên cứu: {a}"}),
    (r"Day (?P<n>\d+)", {
        "German": "Tag {n}", "Spanish": "Día {n}", "French": "Jour {n}", "Indonesian": "Hari {n}",
        "Italian": "Giorno {n}", "Japanese": "{n}日目", "Korean": "{n}일차", "Portuguese": "Dia {n}",
        "Russian": "День {n}", "Thai": "วันที่ {n}", "Turkish": "{n}. Gün", "Vietnamese": "Ngày {n}"}),
    (r"Level (?P<n>\d+)", {
        "German": "Stufe {n}", "Spanish": "Nivel {n}", "French": "Niveau {n}",
        "Indonesian": "Level {n}", "Italian": "Livello {n}", "Japanese": "レベル{n}",
        "Korean": "레벨 {n}", "Portuguese": "Nível {n}", "Russian": "Уровень {n}",
        "Thai": "เลเวล {n}", "Turkish": "Seviye {n}", "Vietnamese": "Cấp {n}"}),
]
_SHAPES = [(re.compile(pattern + r"\Z", re.S), forms) for pattern, forms in _SHAPES]


def _read_table(text):
    phrases = {}
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("|")
        if len(cells) != len(LANGS) + 1:
            raise ValueError("translations: %d cells, not %d: %r" % (len(cells), len(LANGS) + 1,
                                                                     line[:60]))
        english = cells[0].replace("\\n", "\n")
        if english in phrases:
            raise ValueError("translations: %r twice" % english)
        phrases[english] = {lang: cell.replace("\\n", "\n") for lang, cell in zip(LANGS, cells[1:])}
    return phrases


PHRASES = _read_table(_TABLE)


def translate(column, english):
    """The text in the language of the table column, or None when nobody has translated it."""
    if column not in LANGS:
        raise ValueError("no translation column %r" % column)
    if english in PHRASES:
        return PHRASES[english][column] or None
    for pattern, forms in _SHAPES:
        m = pattern.fullmatch(english)
        if not m:
            continue
        parts = {}
        for name, value in m.groupdict().items():
            if name in ("n", "r"):
                parts[name] = value
                continue
            part = translate(column, value)
            if part is None:
                break
            parts[name] = part
        else:
            return forms[column].format(**parts)
    return None
