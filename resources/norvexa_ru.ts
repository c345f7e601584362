<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ColorSizeControl</name>
    <message>
        <source>Color size control</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>Function size</source>
        <translation>Число полос</translation>
    </message>
    <message>
        <source>Palette size</source>
        <translation>Число цветов</translation>
    </message>
    <message>
        <source>Repeat colors</source>
        <translation>Повторять цвета</translation>
    </message>
    <message>
        <source>Lines without colors</source>
        <translation>Линии без заливки</translation>
    </message>
    <message>
        <source>Isoline value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Use exact value</source>
        <translation>Изолиния по значению</translation>
    </message>
    <message>
        <source>Color size</source>
        <translation>Шкала</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Config Dialog</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Отрисовка</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перечитать</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The language changes when the program restarts. Close the program now?</source>
        <translation>Язык сменится после перезапуска. Закрыть программу сейчас?</translation>
    </message>
</context>
<context>
    <name>FunctionControl</name>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>MIN:</source>
        <translation>Мин:</translation>
    </message>
    <message>
        <source>MAX:</source>
        <translation>Макс:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Весь диапазон</translation>
    </message>
    <message>
        <source>Functions in faces</source>
        <translation>Функции в ячейках</translation>
    </message>
    <message>
        <source>Building model...</source>
        <translation>Построение модели...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>There is no points</source>
        <translation>В результате нет ни одной точки</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Norvexa</source>
        <translation>Norvexa</translation>
    </message>
    <message>
        <source>There is no selected model.</source>
        <translation>Модель не выбрана.</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Модель: %1</translation>
    </message>
    <message>
        <source>Count of %1 -gons = %2</source>
        <translation>Число %1-угольников = %2</translation>
    </message>
    <message>
        <source>Count of tetrahedrons = %1</source>
        <translation>Число тетраэдров = %1</translation>
    </message>
    <message>
        <source>Count of pyramids = %1</source>
        <translation>Число пирамид = %1</translation>
    </message>
    <message>
        <source>Count of prisms = %1</source>
        <translation>Число призм = %1</translation>
    </message>
    <message>
        <source>Count of hexahedrons = %1</source>
        <translation>Число гексаэдров = %1</translation>
    </message>
    <message>
        <source>Count of zones = %1</source>
        <translation>Число зон = %1</translation>
    </message>
    <message>
        <source>Count of points = %1</source>
        <translation>Число точек = %1</translation>
    </message>
    <message>
        <source>Count of functions = %1</source>
        <translation>Число функций = %1</translation>
    </message>
    <message>
        <source>Min area of N-gon = %1</source>
        <translation>Наименьшая площадь многоугольника = %1</translation>
    </message>
    <message>
        <source>Max area of N-gon = %1</source>
        <translation>Наибольшая площадь многоугольника = %1</translation>
    </message>
    <message>
        <source>Min volume of tetrahedron = %1</source>
        <translation>Наименьший объём тетраэдра = %1</translation>
    </message>
    <message>
        <source>Max volume of tetrahedron = %1</source>
        <translation>Наибольший объём тетраэдра = %1</translation>
    </message>
    <message>
        <source>Euler characteristic = %1</source>
        <translation>Эйлерова характеристика = %1</translation>
    </message>
    <message>
        <source>Count of lost vertices = %1</source>
        <translation>Число изолированных вершин = %1</translation>
    </message>
    <message>
        <source>Count of outer vertices = %1</source>
        <translation>Число внешних вершин = %1</translation>
    </message>
    <message>
        <source>Count of inner vertices = %1</source>
        <translation>Число внутренних вершин = %1</translation>
    </message>
    <message>
        <source>Count of boundary edges = %1</source>
        <translation>Число граничных рёбер = %1</translation>
    </message>
    <message>
        <source>Count of boundary vertices = %1</source>
        <translation>Число граничных вершин = %1</translation>
    </message>
    <message>
        <source>File info:</source>
        <translation>Сведения о файле:</translation>
    </message>
    <message>
        <source>Model info:</source>
        <translation>Сведения о модели:</translation>
    </message>
    <message>
        <source>Joint model</source>
        <translation>Объединённая модель</translation>
    </message>
    <message>
        <source>Building model...</source>
        <translation>Построение модели...</translation>
    </message>
    <message>
        <source>Preparing data for draw...</source>
        <translation>Подготовка данных к отрисовке...</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Отрисовка...</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Монохромное</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>There is no selected elements.</source>
        <translation>Нет выделенных ячеек.</translation>
    </message>
    <message>
        <source>Change Eps</source>
        <translation>Допуск сшивания</translation>
    </message>
    <message>
        <source>Input Eps:</source>
        <translation>Введите допуск:</translation>
    </message>
    <message>
        <source>Splicing model...</source>
        <translation>Сшивание вершин...</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Select material</source>
        <translation>Выбор материала</translation>
    </message>
    <message>
        <source>Input material number:</source>
        <translation>Введите номер материала:</translation>
    </message>
    <message>
        <source>Change Materil Number</source>
        <translation>Изменение номера материала</translation>
    </message>
    <message>
        <source>Input new material number:</source>
        <translation>Введите новый номер материала:</translation>
    </message>
    <message>
        <source>X in [%1;%2]; Y in [%3;%4]; Z in [%5;%6]</source>
        <translation>X в [%1;%2]; Y в [%3;%4]; Z в [%5;%6]</translation>
    </message>
    <message>
        <source>; %1 = %2</source>
        <translation>; %1 = %2</translation>
    </message>
    <message>
        <source>; Point: (%1;%2;%3); (Zone number=%4; Vertex number=%5)</source>
        <translation>; Точка: (%1;%2;%3); (зона № %4; вершина № %5)</translation>
    </message>
    <message>
        <source>Save image As...</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Выполнение...</translation>
    </message>
    <message>
        <source>Saving picture...</source>
        <translation>Сохранение изображения...</translation>
    </message>
    <message>
        <source>There is no memory to draw %1.</source>
        <translation>Нет памяти, чтобы нарисовать %1.</translation>
    </message>
</context>
<context>
    <name>GradientControl</name>
    <message>
        <source>Gradient</source>
        <translation>Легенда</translation>
    </message>
</context>
<context>
    <name>IJKControl</name>
    <message>
        <source>IJK control</source>
        <translation>Сечения IJK</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Coordinate surface</source>
        <translation>Сеточные плоскости</translation>
    </message>
    <message>
        <source>Edges in intersections</source>
        <translation>Рёбра в сечениях</translation>
    </message>
    <message>
        <source>Zone [0:</source>
        <translation>Зона [0:</translation>
    </message>
    <message>
        <source>IJK</source>
        <translation>IJK</translation>
    </message>
</context>
<context>
    <name>IntersectControl</name>
    <message>
        <source>Intersection</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>1;1;4</source>
        <translation>1;1;4</translation>
    </message>
    <message>
        <source>Point:</source>
        <translation>Точка:</translation>
    </message>
    <message>
        <source>1;0;0</source>
        <translation>1;0;0</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Нормаль:</translation>
    </message>
    <message>
        <source>LoadFromSel</source>
        <translation>Из выделенной вершины</translation>
    </message>
    <message>
        <source>Smooth Intersection</source>
        <translation>Гладкое сечение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Draw clipping rectangle</source>
        <translation>Показывать плоскость</translation>
    </message>
    <message>
        <source>Include intersected primitives</source>
        <translation>С рассечёнными ячейками</translation>
    </message>
    <message>
        <source>Invert normal</source>
        <translation>Обратить нормаль</translation>
    </message>
    <message>
        <source>Building model...</source>
        <translation>Построение модели...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>There is no points</source>
        <translation>В результате нет ни одной точки</translation>
    </message>
</context>
<context>
    <name>IsoControl</name>
    <message>
        <source>Isosurfaces control</source>
        <translation>Изоповерхности</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Равномерный шаг</translation>
    </message>
    <message>
        <source>Count of intersections:</source>
        <translation>Число уровней:</translation>
    </message>
    <message>
        <source>Intersection values:</source>
        <translation>Значения уровней:</translation>
    </message>
    <message>
        <source>Building model...</source>
        <translation>Построение модели...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>There is no points</source>
        <translation>В результате нет ни одной точки</translation>
    </message>
    <message>
        <source>Isosurfaces</source>
        <translation>Изоповерхности</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Norvexa v1.1.0 local</source>
        <translation type="unfinished">Norvexa v1.1.0 local</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Recent files...</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Clone model</source>
        <translation>Копировать модель</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Save As .MESH...</source>
        <translation>Сохранить как .MESH...</translation>
    </message>
    <message>
        <source>Save As .OFF...</source>
        <translation>Сохранить как .OFF...</translation>
    </message>
    <message>
        <source>Save As .VTK...</source>
        <translation>Сохранить как .VTK...</translation>
    </message>
    <message>
        <source>Save As .OBJ...</source>
        <translation>Сохранить как .OBJ...</translation>
    </message>
    <message>
        <source>Save As .PLY...</source>
        <translation>Сохранить как .PLY...</translation>
    </message>
    <message>
        <source>Save As .DAT...</source>
        <translation>Сохранить как .DAT...</translation>
    </message>
    <message>
        <source>Save As Image</source>
        <translation>Сохранить как изображение...</translation>
    </message>
    <message>
        <source>Save As binary .STL...</source>
        <translation>Сохранить как двоичный .STL...</translation>
    </message>
    <message>
        <source>Save As text .STL...</source>
        <translation>Сохранить как текстовый .STL...</translation>
    </message>
    <message>
        <source>Save As Star CD...</source>
        <translation>Сохранить как Star CD...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Model Info</source>
        <translation>Сведения о модели</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>View Vertices</source>
        <translation>Вершины</translation>
    </message>
    <message>
        <source>View contour edges</source>
        <translation>Контурные рёбра</translation>
    </message>
    <message>
        <source>View surface edges</source>
        <translation>Рёбра поверхности</translation>
    </message>
    <message>
        <source>View Intersect</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>View Color Lines</source>
        <translation>Изолинии</translation>
    </message>
    <message>
        <source>View Gradient</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>View BoundingBox</source>
        <translation>Габаритный параллелепипед</translation>
    </message>
    <message>
        <source>View Inner Edges</source>
        <translation>Внутренние рёбра</translation>
    </message>
    <message>
        <source>Transparent Mode</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Edit Point</source>
        <translation>Изменить точку</translation>
    </message>
    <message>
        <source>Find border material Edges</source>
        <translation>Найти рёбра на границах материалов</translation>
    </message>
    <message>
        <source>Find border Edges</source>
        <translation>Найти граничные рёбра</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Оси координат</translation>
    </message>
    <message>
        <source>Zones to Funcs</source>
        <translation>Преобразовать материалы в функцию</translation>
    </message>
    <message>
        <source>Move Center</source>
        <translation>Центрировать</translation>
    </message>
    <message>
        <source>Rotate around X</source>
        <translation>Повернуть вокруг оси X</translation>
    </message>
    <message>
        <source>Rotate around Y</source>
        <translation>Повернуть вокруг оси Y</translation>
    </message>
    <message>
        <source>Rotate around Z</source>
        <translation>Повернуть вокруг оси Z</translation>
    </message>
    <message>
        <source>Show in 3D-Stereo</source>
        <translation>Стереорежим</translation>
    </message>
    <message>
        <source>Show in FullScreen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Splice vertices</source>
        <translation>Сшить вершины...</translation>
    </message>
    <message>
        <source>Mass Select</source>
        <translation>Выделение рамкой</translation>
    </message>
    <message>
        <source>Multi select</source>
        <translation>Выделение нескольких ячеек</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Edit selection</source>
        <translation>Изменить материал выделенных ячеек</translation>
    </message>
    <message>
        <source>Rescale to screen</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Cancel change visibly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear visibly array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill material zeros</source>
        <translation>Заполнить недостающие материалы нулями</translation>
    </message>
    <message>
        <source>Start Position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <source>Centering all models by selected point</source>
        <translation>Центрировать все модели по выделенной точке</translation>
    </message>
    <message>
        <source>Transfrom all models as active model</source>
        <translation>Расположить все модели как активную</translation>
    </message>
    <message>
        <source>Get full clone of active model</source>
        <translation>Копировать активную модель целиком</translation>
    </message>
    <message>
        <source>Clone selection into new model</source>
        <translation>Копировать выделенные ячейки в новую модель</translation>
    </message>
    <message>
        <source>Clone visible primitives into new model</source>
        <translation>Копировать видимые ячейки в новую модель</translation>
    </message>
    <message>
        <source>Convert GRID to MESH</source>
        <translation>Преобразовать сетку IJK в неструктурированную</translation>
    </message>
    <message>
        <source>Create surface of model</source>
        <translation>Построить поверхность модели</translation>
    </message>
    <message>
        <source>Topology Merge Vertices</source>
        <translation>Упростить вырожденные гексаэдры</translation>
    </message>
    <message>
        <source>Convert cell functionts to vert.functions</source>
        <translation>Преобразовать функции в ячейках в функции в вершинах</translation>
    </message>
    <message>
        <source>View along Z</source>
        <translation>Вид вдоль оси Z</translation>
    </message>
    <message>
        <source>View along Y</source>
        <translation>Вид вдоль оси Y</translation>
    </message>
    <message>
        <source>View along X</source>
        <translation>Вид вдоль оси X</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Изменить цвет фона</translation>
    </message>
    <message>
        <source>View Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>View Edges</source>
        <translation>Рёбра</translation>
    </message>
    <message>
        <source>View Faces</source>
        <translation>Грани</translation>
    </message>
    <message>
        <source>View Surface</source>
        <translation>Поверхность</translation>
    </message>
    <message>
        <source>Black-and-white mode</source>
        <translation>Чёрно-белый режим</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Раскраска по материалам</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Раскраска по функции</translation>
    </message>
    <message>
        <source>View Isosurfaces</source>
        <translation>Изоповерхности</translation>
    </message>
</context>
<context>
    <name>MaterialsControl</name>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>DeselectAll</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Change Materil Number</source>
        <translation>Изменение номера материала</translation>
    </message>
    <message>
        <source>Input old material number:</source>
        <translation>Введите прежний номер материала:</translation>
    </message>
    <message>
        <source>Input new material number:</source>
        <translation>Введите новый номер материала:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Old material does not exist in original model!</source>
        <translation>В исходной модели нет материала с таким номером.</translation>
    </message>
</context>
<context>
    <name>ModelClass</name>
    <message>
        <source>Obrazovanie</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Arteria</source>
        <translation>Артерия</translation>
    </message>
    <message>
        <source>Vena</source>
        <translation>Вена</translation>
    </message>
    <message>
        <source>Bone</source>
        <translation>Кость</translation>
    </message>
    <message>
        <source>Kamni</source>
        <translation>Камни</translation>
    </message>
    <message>
        <source>Lokhanki</source>
        <translation>Лоханки</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Кожа</translation>
    </message>
    <message>
        <source>BAD</source>
        <translation>Патология</translation>
    </message>
    <message>
        <source>Parenhima</source>
        <translation>Паренхима</translation>
    </message>
    <message>
        <source>Piramida</source>
        <translation>Пирамида</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Variable0</source>
        <translation>Функция0</translation>
    </message>
    <message>
        <source>Iso(</source>
        <translation>Изо(</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Isosurface </source>
        <translation>Изоповерхность </translation>
    </message>
    <message>
        <source>; Tetrahedron</source>
        <translation>; Тетраэдр</translation>
    </message>
    <message>
        <source>; Pyramid</source>
        <translation>; Пирамида</translation>
    </message>
    <message>
        <source>; Triangleprizm</source>
        <translation>; Призма</translation>
    </message>
    <message>
        <source>; Hexahedron</source>
        <translation>; Гексаэдр</translation>
    </message>
    <message>
        <source>; %1-gon</source>
        <translation>; %1-угольник</translation>
    </message>
    <message>
        <source>; Mesh #%1</source>
        <translation>; Сетка № %1</translation>
    </message>
    <message>
        <source> # %1</source>
        <translation> № %1</translation>
    </message>
    <message>
        <source>; Material # %1</source>
        <translation>; Материал № %1</translation>
    </message>
    <message>
        <source>; Grid #%1</source>
        <translation>; Сетка IJK № %1</translation>
    </message>
    <message>
        <source>; IJK=(%1;%2;%3)</source>
        <translation>; IJK=(%1;%2;%3)</translation>
    </message>
    <message>
        <source>; %1 = %2</source>
        <translation>; %1 = %2</translation>
    </message>
    <message>
        <source>This function is work only for triangles.</source>
        <translation>Операция применима только к треугольникам.</translation>
    </message>
    <message>
        <source>This function needs six cell functions.</source>
        <translation>Для операции нужны шесть функций в ячейках.</translation>
    </message>
</context>
<context>
    <name>NeighboursControl</name>
    <message>
        <source>Cells neighbours</source>
        <translation>Соседние ячейки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Номер уровня</translation>
    </message>
    <message>
        <source>Just selected level</source>
        <translation>Только этот уровень</translation>
    </message>
    <message>
        <source>Finding for...</source>
        <translation>Искать соседей для</translation>
    </message>
    <message>
        <source>Cell by number</source>
        <translation>Ячейки по номеру</translation>
    </message>
    <message>
        <source>Selected vertex</source>
        <translation>Выделенной вершины</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Выделенных ячеек</translation>
    </message>
    <message>
        <source>Vertex by number</source>
        <translation>Вершины по номеру</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Cell type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершина</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Zone (%1)</source>
        <translation>Зона (%1)</translation>
    </message>
    <message>
        <source>I (0..%1)</source>
        <translation>I (0..%1)</translation>
    </message>
    <message>
        <source>J (0..%1)</source>
        <translation>J (0..%1)</translation>
    </message>
    <message>
        <source>K (0..%1)</source>
        <translation>K (0..%1)</translation>
    </message>
    <message>
        <source>Cell num (%1)</source>
        <translation>Номер (%1)</translation>
    </message>
    <message>
        <source>Neighbours</source>
        <translation>Соседи</translation>
    </message>
</context>
<context>
    <name>Norvexa</name>
    <message>
        <source>About %1 v %2</source>
        <translation>О программе %1 %2</translation>
    </message>
    <message>
        <source>The &lt;b&gt;%1&lt;/b&gt; is 3d viewer.&lt;br/&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; — программа просмотра трёхмерных моделей.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Current version %2&lt;br/&gt;</source>
        <translation>Версия %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Compiled in %3 %4.</source>
        <translation>Время сборки: %3 %4.</translation>
    </message>
    <message>
        <source>Unknown error open file.</source>
        <translation>Неизвестная ошибка при открытии файла.</translation>
    </message>
    <message>
        <source>Error opening file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Error filetype.</source>
        <translation>Неверный тип файла.</translation>
    </message>
    <message>
        <source>Error: there is no memory.</source>
        <translation>Ошибка: недостаточно памяти.</translation>
    </message>
    <message>
        <source>Error: there are less than two points in the face.</source>
        <translation>Ошибка: в грани меньше двух точек.</translation>
    </message>
    <message>
        <source>Error: the file is unexpectedly ended.</source>
        <translation>Ошибка: неожиданный конец файла.</translation>
    </message>
    <message>
        <source>Error: there is no points in file.</source>
        <translation>Ошибка: в файле нет точек.</translation>
    </message>
    <message>
        <source>Error: cannot read this type of primitives.</source>
        <translation>Ошибка: ячейки этого типа не поддерживаются.</translation>
    </message>
    <message>
        <source>Error: trying to save more than one block in OFF/MESH.</source>
        <translation>Ошибка: в OFF/MESH нельзя сохранить больше одной зоны.</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Reopening file</source>
        <translation>Повторное открытие файла</translation>
    </message>
    <message>
        <source>Loading file...</source>
        <translation>Загрузка файла...</translation>
    </message>
    <message>
        <source>Norvexa v1.1.0 local</source>
        <translation>Norvexa v1.1.0 local</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Save file As...</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Error: saving the file failed.</source>
        <translation>Ошибка: не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>Saving will replace or remove:
%1
Do you want to continue?</source>
        <translation>При сохранении будут заменены или удалены файлы:
%1
Продолжить?</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>Saving settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1.</source>
        <translation>Не удаётся записать настройки в %1.</translation>
    </message>
    <message>
        <source>Do you want reopen last file?</source>
        <translation>Открыть последний файл?</translation>
    </message>
    <message>
        <source>Error: there is no space left on the disk.</source>
        <translation>Ошибка: на диске не осталось места.</translation>
    </message>
    <message>
        <source>Error: writing there is not permitted.</source>
        <translation>Ошибка: запись туда запрещена.</translation>
    </message>
    <message>
        <source>Error: a cell refers to a point that is not in the file.</source>
        <translation>Ошибка: ячейка ссылается на точку, которой нет в файле.</translation>
    </message>
</context>
<context>
    <name>ObjectsControl</name>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Set active</source>
        <translation>Сделать активной</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Join models</source>
        <translation>Объединить модели</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/скрыть</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет...</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Переименование объекта</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введите новое имя:</translation>
    </message>
</context>
<context>
    <name>OpacityControl</name>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Opacity</source>
        <comment>tab</comment>
        <translation>Непрозр.</translation>
    </message>
</context>
<context>
    <name>PointControl</name>
    <message>
        <source>Point control</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The %1 field is not a number.</source>
        <translation>В поле %1 не число.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
</context>
<context>
    <name>PrimitivesControl</name>
    <message>
        <source>Primitives</source>
        <translation>Типы ячеек</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>DeselectAll</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Piramid</source>
        <translation>Пирамида</translation>
    </message>
    <message>
        <source>Triangle prism</source>
        <translation>Призма</translation>
    </message>
    <message>
        <source>Tetrahedron</source>
        <translation>Тетраэдр</translation>
    </message>
    <message>
        <source>Hexahedron</source>
        <translation>Гексаэдр</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>The thickness</source>
        <translation>Размеры точек и линий</translation>
    </message>
    <message>
        <source>Points thickness:</source>
        <translation>Размер точек:</translation>
    </message>
    <message>
        <source>Selected points thickness:</source>
        <translation>Размер выделенных точек:</translation>
    </message>
    <message>
        <source>Edges thickness:</source>
        <translation>Толщина рёбер:</translation>
    </message>
    <message>
        <source>Boundary edges thickness:</source>
        <translation>Толщина граничных рёбер:</translation>
    </message>
    <message>
        <source>Axis thickness:</source>
        <translation>Толщина осей:</translation>
    </message>
    <message>
        <source>Isolines width:</source>
        <translation>Толщина изолиний:</translation>
    </message>
    <message>
        <source>Draw settings</source>
        <translation>Отображение точек</translation>
    </message>
    <message>
        <source>Draw all points</source>
        <translation>Показывать все точки</translation>
    </message>
    <message>
        <source>Draw visible points</source>
        <translation>Показывать только видимые точки</translation>
    </message>
    <message>
        <source>Shading settings</source>
        <translation>Затенение</translation>
    </message>
    <message>
        <source>Phong shading (normals for vertices)</source>
        <translation>По Фонгу (нормали в вершинах)</translation>
    </message>
    <message>
        <source>Gouraud shading (normals for faces)</source>
        <translation>По Гуро (нормали граней)</translation>
    </message>
    <message>
        <source>Isolines colors</source>
        <translation>Цвет изолиний</translation>
    </message>
    <message>
        <source>Draw isolines with function colors</source>
        <translation>По значению функции</translation>
    </message>
    <message>
        <source>Draw isolines with colid color</source>
        <translation>Один цвет для всех изолиний</translation>
    </message>
    <message>
        <source>Isolines settings</source>
        <translation>Параметры изолиний</translation>
    </message>
    <message>
        <source>Isolines brightness:</source>
        <translation>Яркость изолиний:</translation>
    </message>
    <message>
        <source>Visible array</source>
        <translation>Видимость ячеек</translation>
    </message>
    <message>
        <source>Apply changes to exist array</source>
        <translation>Применять фильтры к уже видимым ячейкам</translation>
    </message>
    <message>
        <source>By material selection</source>
        <translation>Выделение по материалу</translation>
    </message>
    <message>
        <source>Select all materials</source>
        <translation>Выделять все материалы</translation>
    </message>
    <message>
        <source>Select active material</source>
        <translation>Выделять только активный материал</translation>
    </message>
    <message>
        <source>By points selection</source>
        <translation>Выделение по точкам</translation>
    </message>
    <message>
        <source>Select triangle, if all points are selected</source>
        <translation>Выделять треугольник, если выделены все его точки</translation>
    </message>
    <message>
        <source>Select triangle, if any point is selected</source>
        <translation>Выделять треугольник, если выделена любая его точка</translation>
    </message>
    <message>
        <source>By visible selection</source>
        <translation>Выделение по видимости</translation>
    </message>
    <message>
        <source>Select all primitives</source>
        <translation>Выделять все ячейки</translation>
    </message>
    <message>
        <source>Select visible primitives</source>
        <translation>Выделять только видимые ячейки</translation>
    </message>
    <message>
        <source>Neighbours faces</source>
        <translation>Соседние ячейки</translation>
    </message>
    <message>
        <source>Finding neighbours on fly</source>
        <translation>Искать соседей сразу при изменении параметров</translation>
    </message>
    <message>
        <source>Printing settings</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printing quality:</source>
        <translation>Качество печати:</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открытие файлов</translation>
    </message>
    <message>
        <source>Show only last model</source>
        <translation>Показывать только последнюю модель</translation>
    </message>
    <message>
        <source>Hide opened models (when opening new one)</source>
        <translation>Скрывать открытые модели при открытии новой</translation>
    </message>
    <message>
        <source>Scale all models to screen</source>
        <translation>Вписывать каждую модель в окно</translation>
    </message>
    <message>
        <source>Autocentering opening model</source>
        <translation>Центрировать открываемую модель</translation>
    </message>
    <message>
        <source>Load materials as cell functions</source>
        <translation>Загружать материалы как функции в ячейках</translation>
    </message>
    <message>
        <source>Copy transform matrix</source>
        <translation>Копировать матрицу преобразования активной модели</translation>
    </message>
    <message>
        <source>Saving settings</source>
        <translation>Сохранение файлов</translation>
    </message>
    <message>
        <source>Save color as material (if possible)</source>
        <translation>Сохранять цвет как материал (если возможно)</translation>
    </message>
    <message>
        <source>Save material in OFF (if possible)</source>
        <translation>Сохранять материалы в OFF (если возможно)</translation>
    </message>
    <message>
        <source>Use BSP-sort</source>
        <translation>Использовать BSP-сортировку в векторных изображениях</translation>
    </message>
    <message>
        <source>Intersection settings</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Construct only intersection plane</source>
        <translation>Строить только плоскость сечения</translation>
    </message>
    <message>
        <source>Join settings</source>
        <translation>Объединение моделей</translation>
    </message>
    <message>
        <source>Join models in one zone without change material numbers</source>
        <translation>В одну зону, сохраняя номера материалов</translation>
    </message>
    <message>
        <source>Join models in one zone with unique material numbers</source>
        <translation>В одну зону с уникальными номерами материалов</translation>
    </message>
    <message>
        <source>Join models in several zone without change material numbers</source>
        <translation>В несколько зон, сохраняя номера материалов</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Язык интерфейса:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Рёбра</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Front faces</source>
        <translation>Лицевая сторона граней</translation>
    </message>
    <message>
        <source>Back faces</source>
        <translation>Обратная сторона граней</translation>
    </message>
    <message>
        <source>Boundary edges</source>
        <translation>Граничные рёбра</translation>
    </message>
    <message>
        <source>Selected primitives</source>
        <translation>Выделенные ячейки и точки</translation>
    </message>
    <message>
        <source>Selected edges</source>
        <translation>Выделенные рёбра</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Clipping plane</source>
        <translation>Плоскость сечения</translation>
    </message>
    <message>
        <source>Points and Cells numbers</source>
        <translation>Номера точек и ячеек</translation>
    </message>
    <message>
        <source>Isolines</source>
        <translation>Изолинии</translation>
    </message>
    <message>
        <source>Texture settings</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>Use grey scale texture</source>
        <translation>Использовать оттенки серого</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
</context>
<context>
    <name>Stereo3DControl</name>
    <message>
        <source>Stereo 3D settings</source>
        <translation>Стереорежим</translation>
    </message>
    <message>
        <source>Eye X-diff</source>
        <translation>База X</translation>
    </message>
    <message>
        <source>Eye Z</source>
        <translation>Глаз Z</translation>
    </message>
    <message>
        <source>Focus Z</source>
        <translation>Фокус Z</translation>
    </message>
    <message>
        <source>Invert R vs L</source>
        <translation>Поменять ракурсы</translation>
    </message>
    <message>
        <source>ortho</source>
        <translation>Ортогональная</translation>
    </message>
    <message>
        <source>frustrum</source>
        <translation>Перспективная</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Ближняя</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Дальняя</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
</context>
<context>
    <name>ZonesControl</name>
    <message>
        <source>Zones</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>DeselectAll</source>
        <translation>Снять все</translation>
    </message>
</context>
</TS>
