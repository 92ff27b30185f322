/*
 * Fills one book of the open return from a chosen file, working on the owner screen's buffer
 * instead of the database. Choosing the file kind resets the dependent fields; naming a workbook
 * opens it once to list its sheets, and the import opens it again to take the rows. Function 1
 * checks the inputs in order before handing over to the import, which replaces the book's lines in
 * the first bar of that screen, refreshes the book's own bar and lists the incidents. The option
 * chosen as data type doubles as the book number throughout.
 */
#include "tax/vat/P53A.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QToolButton>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/xlsx/LectorXls.h"
#include "platform/xlsx/LectorXlsx.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/vat/P53.h"
#include "tax/PantallasModelos.h"
#include "tax/data/vat/Importacion340.h"

namespace {

// The sheet group spans 156 to 232, so a height of 236 shows it whole. The text height of 159 ends
// just below the first group, which stops at 152.
constexpr int kAncho = 560;
constexpr int kAltoExcel = 236;
constexpr int kAltoTexto = 159;
// Caption before the bar, patterns after it separated by semicolons; FiltroQt depends on this
// shape.
const QString kFiltroExcel = QStringLiteral("Ficheros Excel|*.XLS;*.XLSX");
const QString kFiltroTexto = QStringLiteral("Ficheros texto|*.TXT;*.CSV");

QStringList BotonesF53A() {
  return BotonesModelo({QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                       {QStringLiteral("BAR1*Realizar importación Modelo 340")});
}

// "Ficheros Excel|*.XLS;*.XLSX" as the platform chooser's filter.
QString FiltroQt(const QString& Filtro) {
  // The example becomes "Ficheros Excel (*.XLS *.XLSX *.xls *.xlsx)". Lower-case copies are added
  // for platforms whose file names are case sensitive. A filter without a bar, such as the empty
  // one, gives an empty result.
  const QStringList p = Filtro.split(QLatin1Char('|'));
  if (p.size() < 2) return QString();
  QStringList patrones = p[1].split(QLatin1Char(';'));
  // Walks a second split and not patrones itself, because patrones grows inside the loop.
  for (const QString& x : p[1].split(QLatin1Char(';'))) patrones << x.toLower();
  return p[0] + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

// The owner screen is kept as a plain pointer and not owned, so it has to outlive this window. It
// may be null: the month test below and Importar both check for it.
TF53A::TF53A(TF53* Modelo340, QWidget* Propietario) : TFormulario(Propietario), modelo(Modelo340) {
  setObjectName(QStringLiteral("F53A"));
  setWindowTitle(QStringLiteral("Importación Modelo 340"));
  resize(kAncho, kAltoExcel);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Titulo = QStringLiteral("Incidencias");
  // LINFIC and DES must match the field names of the memory table that Importar builds for this
  // report.
  Informe1->Cabecera = {QStringLiteral("{1}1{4}LINFIC{5}Línea{7}1{9}2"),
                        QStringLiteral("{1}1{4}DES{5}Descripción{7}80{9}1")};

  GroupBox1 = new QGroupBox(QStringLiteral("Datos a importar"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(4, 40, kAncho - 8, 112);
  TipoImportacion = new TEntrada(this, GroupBox1,
                                 {.Name = QStringLiteral("TipoImportacion"), .Left = 8, .Top = 20, .Barra = 1,
                                  .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo"),
                                  .TituloEsp = 160, .ComboWidth = 150,
                                  .Items = {QStringLiteral("Excel"), QStringLiteral("Fichero texto")}});
  NombreFIchero = new TEntrada(this, GroupBox1,
                               {.Name = QStringLiteral("NombreFIchero"), .Left = 8, .Top = 48, .Barra = 1,
                                .LongitudEdit = 200, .Titulo = QStringLiteral("Fichero a Importar"), .TituloEsp = 160,
                                .EdicionWidth = 340});
  BotonFicheros = new QToolButton(GroupBox1);
  BotonFicheros->setObjectName(QStringLiteral("BotonFicheros"));
  BotonFicheros->setText(QStringLiteral("..."));
  // The button starts after the file field: 8 of margin, 160 of title, 340 of edit box and 6 of
  // gap give 514.
  BotonFicheros->setGeometry(8 + 160 + 340 + 6, 48, 26, 22);
  // The order is fixed: the option number is used as the book number, so "Facturas Recibidas" must
  // stay second to reach book 2.
  QStringList datos{QStringLiteral("Facturas Expedidas"), QStringLiteral("Facturas Recibidas"),
                    QStringLiteral("Operaciones intracomunitarias")};
  // The fourth book is offered for month 12. The month is looked at once, here, so the window has
  // to be created after the period is chosen.
  if (modelo && modelo->Periodo->Valor().toInt() == 12) datos << QStringLiteral("Bienes de inversión");
  TipoDato = new TEntrada(this, GroupBox1,
                          {.Name = QStringLiteral("TipoDato"), .Left = 8, .Top = 76, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Tipo = Entero,
                           .Titulo = QStringLiteral("Tipo de datos a importar"), .TituloEsp = 160, .ComboWidth = 220,
                           .Items = datos});
  GrupoExcel = new QGroupBox(QStringLiteral("Datos hoja excel"), this);
  GrupoExcel->setObjectName(QStringLiteral("GrupoExcel"));
  GrupoExcel->setGeometry(4, 156, kAncho - 8, 76);
  HojaImportar = new TEntrada(this, GrupoExcel,
                              {.Name = QStringLiteral("HojaImportar"), .Left = 8, .Top = 20, .Barra = 1,
                               .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Hoja importar"),
                               .TituloEsp = 160, .ComboWidth = 220});
  Lineadatos1 = new TEntrada(this, GrupoExcel,
                             {.Name = QStringLiteral("Lineadatos1"), .Left = 8, .Top = 48, .Barra = 1, .Tipo = Entero,
                              .LongitudEdit = 8, .Titulo = QStringLiteral("1ª Línea"), .TituloEsp = 160,
                              .EdicionWidth = 80});
  UltimaLinea = new TEntrada(this, GrupoExcel,
                             {.Name = QStringLiteral("UltimaLinea"), .Left = 280, .Top = 48, .Barra = 1, .Tipo = Entero,
                              .LongitudEdit = 8, .Titulo = QStringLiteral("Última Línea"), .TituloEsp = 90,
                              .EdicionWidth = 80});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF53A(), .CampoFoco = TipoImportacion,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  TipoImportacion->OnSalidaconCambio = [this](QObject*) { TipoImportacionChange(); };
  NombreFIchero->OnSalidaconCambio = [this](QObject*) { NombreFIcheroSalidaconCambio(); };
  connect(BotonFicheros, &QToolButton::clicked, this, [this] { BotonFicherosClick(); });
  Filtro = kFiltroExcel;
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF53A::~TF53A() = default;

void TF53A::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // No exit has fired yet at the first showing, so the layout is fitted here to the type the field
  // holds.
  AjustarTipoImportacion();
}

void TF53A::TipoImportacionChange() {
  const int t = TipoImportacion->Valor().toInt();
  // Options count from 1; with none chosen the filter is empty.
  Filtro = t == 1 ? kFiltroExcel : t == 2 ? kFiltroTexto : QString();
  AjustarTipoImportacion();
}

// Besides resizing, drops the sheet, the line range and the file name, so that a file picked for
// one type is not carried over to the other.
void TF53A::AjustarTipoImportacion() {
  const bool excel = TipoImportacion->Valor().toInt() == 1;
  GrupoExcel->setVisible(excel);
  resize(kAncho, excel ? kAltoExcel : kAltoTexto);
  HojaImportar->setValor(0);
  Lineadatos1->setValor(0);
  UltimaLinea->setValor(0);
  NombreFIchero->setValor(QString());
}

void TF53A::BotonFicherosClick() {
  if (TipoImportacion->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Debe indicar primero el tipo de importación"));
    TipoImportacion->setFocus();
    return;
  }
  // A replacement chooser receives the filter in its raw "caption|patterns" form; the platform
  // dialog needs the translated one.
  const QString f = DialogoFichero ? DialogoFichero(Filtro)
                                   : QFileDialog::getOpenFileName(this, windowTitle(), QString(), FiltroQt(Filtro));
  // A cancelled dialog leaves the earlier file name in place.
  if (f.isEmpty()) return;
  NombreFIchero->setValor(f);
  Lineadatos1->setFocus();
  // The name was set by code, so its exit check is called by hand. It comes after the focus change
  // because it may move the focus itself, to the data type or back to the file name.
  NombreFIcheroSalidaconCambio();
}

void TF53A::NombreFIcheroSalidaconCambio() {
  const int tipo = TipoImportacion->Valor().toInt();
  if (tipo == 0) {
    MensajeAviso(QStringLiteral("Debe indicar primero el tipo de importación"));
    TipoImportacion->setFocus();
    return;
  }
  const QString nombre = NombreFIchero->Valor().toString().trimmed();
  // An empty name and a folder are refused here too, since neither is a regular file.
  if (!QFileInfo(nombre).isFile()) {
    MensajeAviso(QStringLiteral("el fichero indicado no existe"));
    NombreFIchero->setValor(QString());
    NombreFIchero->setFocus();
    return;
  }
  // A text file has no sheets to list, so its check ends with its existence.
  if (tipo != 1) return;
  // The workbook is local and dropped on return; just the sheet names are kept.
  TLibroXlsx libro;
  bool leido = false;
  {
    AbrirMensajeProceso(QStringLiteral("Cargando hojas del fichero excel...."), false);
    leido = LeerLibroCalculo(nombre, libro);
    // Closed before the result is looked at, so the warning does not appear while the progress
    // message is still up.
    CerrarMensajeProceso();
  }
  // A workbook that cannot be read says so and leaves the sheets as they
  // were.
  if (!leido) {
    MensajeAviso(QStringLiteral("No se ha podido abrir el fichero excel indicado"), libro.Error);
    return;
  }
  hojas.clear();
  for (const THojaXlsx& h : libro.Hojas) hojas << h.Nombre;
  HojaImportar->setItems(hojas);
  // Preselects the first sheet. A workbook without sheets leaves 0, which Barra1Funcion refuses.
  HojaImportar->setValor(hojas.isEmpty() ? 0 : 1);
  TipoDato->setFocus();
}

void TF53A::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // Warns and puts the focus on the field at fault. It returns nothing, which lets each check
  // below leave the function in one statement.
  auto falta = [](const char* Texto, TEntrada* Campo) {
    MensajeAviso(QString::fromUtf8(Texto));
    Campo->setFocus();
  };
  const int tipo = TipoImportacion->Valor().toInt();
  const QString nombre = NombreFIchero->Valor().toString().trimmed();
  if (tipo == 0) return falta("Debe indicar el tipo de fichero a importar", TipoImportacion);
  if (nombre.isEmpty()) return falta("Debe indicar el fichero a importar", NombreFIchero);
  // Checked again because the file may have gone since it was chosen.
  if (!QFileInfo(nombre).isFile()) return falta("No existe el fichero indicado", NombreFIchero);
  if (TipoDato->Valor().toInt() == 0) return falta("Debe indicar el tipo de datos a importar", TipoDato);
  // The sheet and the line range mean nothing for a text file, so they are required for a workbook
  // alone.
  if (tipo == 1) {
    if (HojaImportar->Valor().toInt() == 0) return falta("Debe indicar la hoja excel a importar", HojaImportar);
    if (Lineadatos1->Valor().toInt() == 0) return falta("Debe indicar 1ª línea de datos a importar", Lineadatos1);
    if (UltimaLinea->Valor().toInt() == 0)
      return falta("Debe indicar la última límea de datos a importar", UltimaLinea);
  }
  Importar();
}

void TF53A::Importar() {
  if (!modelo) return;
  const int libro = TipoDato->Valor().toInt();
  const bool excel = TipoImportacion->Valor().toInt() == 1;
  const QString nombre = NombreFIchero->Valor().toString().trimmed();
  QList<TRegistroImportado340> registros;
  if (excel) {
    TLibroXlsx l;
    const int hoja = HojaImportar->Valor().toInt();
    // The workbook is read afresh and may have changed since its sheets were listed, so the chosen
    // number is tested against the current count. Sheets count from 1: number 2 is Hojas[1].
    if (!LeerLibroCalculo(nombre, l) || hoja < 1 || hoja > l.Hojas.size()) {
      MensajeAviso(QStringLiteral("No se ha podido abrir el fichero excel indicado"), l.Error);
      return;
    }
    registros = RegistrosHoja340(l.Hojas[hoja - 1], libro, Lineadatos1->Valor().toInt(), UltimaLinea->Valor().toInt());
  } else if (!LeerTexto340(nombre, libro, registros)) {
    MensajeAviso(QStringLiteral("No existe el fichero indicado"));
    return;
  }
  TResultadoImportacion340 r;
  {
    AbrirMensajeProceso(QStringLiteral("Importando Modelo 340"), true);
    // The destructor closes the progress message even if the import throws; the inner block makes
    // that happen before the buffer is touched.
    struct Cierre {
      ~Cierre() { CerrarMensajeProceso(); }
    } cierre;
    // The lines take the year, type and month of the open return. The callback shows the line
    // being imported and hands the message's own answer back to the importer.
    r = ImportarRegistros340(libro, modelo->Ano->Valor().toInt(), modelo->TipoDeclaracion->Valor().toInt(),
                             modelo->Periodo->Valor().toInt(), registros, excel, [](int Linea) {
                               return ActualizarMensajeProceso(QStringLiteral("Línea: ") + QString::number(Linea));
                             });
  }
  // Emptied only after the import has returned, so an exception above leaves the old lines in
  // place. An import that yields no lines still leaves the book empty.
  modelo->Barra1->BorrarTemporal(libro);
  if (!r.Lineas.Filas.isEmpty()) modelo->Barra1->AnadirLineasDetalle(libro, r.Lineas);
  // Both imports show the book's new lines.
  TBarra* barras[] = {modelo->Barra2, modelo->Barra3, modelo->Barra4, modelo->Barra5};
  // The buffer may be missing or closed, so both are tested before moving to its first line.
  if (TClientDataSet* d = modelo->Barra1->FicheroDetalle(libro); d && d->Active()) d->First();
  // Book 1 belongs to Barra2 and book 4 to Barra5, hence the minus one. The index relies on a data
  // type between 1 and 4, as zero was refused earlier.
  barras[libro - 1]->ActualizarGrid();
  if (r.Incidencias.isEmpty()) return;
  std::unique_ptr<TClientDataSet> tabla(
      CrearTablaMemoria(QStringLiteral("FicTemporal_53A"), QStringLiteral("I_LIN*,I_LINFIC,S255_DES")));
  tabla->CreateDataSet();
  int lin = 0;
  for (const TIncidencia340& i : r.Incidencias) {
    tabla->Insert();
    // Values go in by position, in the order of the field list above. The running number keeps
    // apart two incidents found on the same file line.
    tabla->FijarValorCampo(0, ++lin);
    tabla->FijarValorCampo(1, i.Linea);
    // Cut to the 255 characters the field was declared with.
    tabla->FijarValorCampo(2, i.Descripcion.left(255));
    tabla->Post();
  }
  try {
    // The report borrows the table, which stays owned by this function.
    Informe1->FicheroDataSet = tabla.get();
    Informe1->Inicializar();
    Informe1->Titulo = QStringLiteral("Incidencias");
    Informe1->Listar(1, QStringLiteral("LIN"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // Reached after a listing or a reported error; the table is about to be destroyed while the
  // report lives on with the window.
  Informe1->FicheroDataSet = nullptr;
}
