/*
 * Builds record bar screens that run on three rows in memory instead of a company's files, with
 * the button lists and the grid reader that tests share. The button lists go through one padding
 * helper, so the descriptions start at the same position in each. The screen's constructor fills
 * the dataset, creates bars and fields, applies the options and only then connects the data and
 * the OnFuncion recorders. Its two flags add a detail bar and a page control, and what is not
 * asked for stays null.
 */
#include "PantallasBarra.h"

#include <QTabWidget>

#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"

namespace {
// The first 20 lines hold the button numbers and the next 16 the descriptions, so button n is
// described at index 19 + n. The master list has 4 numbers and 16 blanks, then 13 descriptions and
// 3 blanks, 36 in all. Lists are padded but never cut: more than 20 numbers would push the
// descriptions out of place.
QStringList Lineas36(const QStringList& Numeros, const QStringList& Descritos) {
  QStringList l = Numeros;
  while (l.size() < 20) l.append(QString());
  l.append(Descritos);
  while (l.size() < 36) l.append(QString());
  return l;
}
}  // namespace

// Reads the values from the grid's model, not from what is painted. A grid without rows gives an
// empty list.
QList<QVariantList> FilasGrid(TTabla* Grid, int Columnas) {
  QList<QVariantList> r;
  for (int i = 0; i < Grid->Modelo()->rowCount(); ++i) {
    QVariantList f;
    for (int c = 0; c < Columnas; ++c) f << Grid->Modelo()->Valor(i, c);
    r << f;
  }
  return r;
}

QStringList BotonesMaestroPrueba() {
  // The position says what the button does and the number which button does it: save, delete,
  // print, new. That is why 4 comes before 3, as Listado is the fourth description and Nuevo the
  // third.
  return Lineas36({"1*", "2*", "4*", "3*"},
                  {"Diskette*Grabar registro", "Borrado*Borrar registro", "Nuevo*Nuevo registro",
                   "Listado*Listado de grupos", "Lupa*Buscar", "Proceso*Procesar", "Excel*Hoja de cálculo",
                   "Anterior*Registro anterior", "Siguiente*Registro siguiente", "Documento*Documentos",
                   "Mail*Correo", "Adobe*Fichero PDF", "Arriba*Subir"});
}

QStringList BotonesDetallePrueba() {
  // Save and print have 0 because only two buttons are described here. Delete, in second place,
  // takes button 1 and new, in fourth place, button 2.
  return Lineas36({"0*", "1*Borrar línea", "0*", "2*Insertar nueva línea"},
                  {"Borrado*Borrar línea", "Nuevo*Insertar nueva línea"});
}

TPantallaBarra::TPantallaBarra(bool ConDetalle, bool ConPaginas) {
  resize(700, 420);
  // Fields and index are defined before CreateDataSet, which builds the dataset from them.
  Datos = new TClientDataSet(this);
  Datos->AddFieldDef(QStringLiteral("COD"), ftInteger);
  Datos->AddFieldDef(QStringLiteral("NOM"), ftString, 40);
  Datos->AddPrimaryIndex(QStringLiteral("COD"));
  Datos->CreateDataSet();
  for (const auto& [cod, nom] : {std::pair{1, "UNO"}, std::pair{2, "DOS"}, std::pair{3, "TRES"}}) {
    Datos->Insert();
    Datos->FieldByName(QStringLiteral("COD"))->setValue(cod);
    Datos->FieldByName(QStringLiteral("NOM"))->setValue(QString::fromUtf8(nom));
    Datos->Post();
  }
  // The inserts leave the dataset on the last row, TRES, so this brings the screen back to start
  // on UNO.
  Datos->First();
  Fuente = new TDataSource(this);
  Fuente->setDataSet(Datos);

  Barra1 = new TBarraObservada(this, this, {.Name = QStringLiteral("Barra1"), .Fichero = 401});
  // The parent of the master's fields: the form itself, or the second page when there are pages.
  // Positions count from the parent, so the tops change from 50 and 80 to 10 and 40.
  QWidget* campos = this;
  if (ConPaginas) {
    Paginas = new QTabWidget(this);
    Paginas->setGeometry(0, 45, 650, 150);
    Paginas->addTab(new QWidget, QStringLiteral("General"));
    campos = new QWidget;
    Paginas->addTab(campos, QStringLiteral("Datos"));
  }
  Codigo = new TEntrada(this, campos,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = ConPaginas ? 10 : 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
  Nombre = new TEntrada(this, campos,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = ConPaginas ? 40 : 80, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .Obligatorio = true, .Titulo = QStringLiteral("Nombre")});
  Grid = new TTabla(this, this, {.Name = QStringLiteral("Grid1"), .Left = 10, .Top = 200, .Width = 400, .Lineas = 5,
                                 .Columnas = QStringLiteral("0,E3")});
  Grid->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignRight},
                    {QStringLiteral("NOM"), QStringLiteral("Nombre"), 200, Qt::AlignLeft}});
  Grid->setDataSource(Fuente);

  // Without a detail Barra2 stays null, and that null is what Barra1 gets below as its related
  // bar.
  if (ConDetalle) {
    Barra2 = new TBarraObservada(this, this, {.Name = QStringLiteral("Barra2"), .Fichero = 402});
    Linea = new TEntrada(this, this,
                         {.Name = QStringLiteral("Linea"), .Left = 200, .Top = 50, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                          .Titulo = QStringLiteral("Línea"), .UltimoDetalle = true});
  }

  // Applied once the fields, the grid and the optional detail exist, because their pointers are
  // copied into the options here. Paginas and Pagina are both null when there are no pages.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 401,
                   .Botones = BotonesMaestroPrueba(),
                   .TipoBarra = TbMaestro,
                   .BarraRelacionada1 = Barra2,
                   .Grid = Grid,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Ultimo = true,
                   .Cuaderno = Paginas,
                   .Pagina = ConPaginas ? campos : nullptr,
                   .Construir = true});
  if (Barra2)
    Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                     .Fichero = 402,
                     .Botones = BotonesDetallePrueba(),
                     .TipoBarra = Detalle1,
                     .BarraRelacionada1 = Barra1,
                     .Construir = true});
  // Gives the bar the rows in memory as its data, the same source the grid shows.
  Barra1->DataSourcePrincipal = Fuente;
  Barra1->QueryComun = Datos;
  // Each bar records its function codes in its own list, so a test can tell which bar answered and
  // in what order.
  Barra1->OnFuncion = [this](QObject*, int f) { Barra1->funciones.append(f); };
  if (Barra2) Barra2->OnFuncion = [this](QObject*, int f) { Barra2->funciones.append(f); };
  Loaded();
}

TPantallaBarra::~TPantallaBarra() = default;
