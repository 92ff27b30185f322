/*
 * Lets a user design a listing over one data file and run it. The design lives in the window's
 * controls: choosing a file opens its field catalogue, which feeds the look-ups of the column and
 * condition rows, and a column's field can bring in the catalogue of a related file. Diseno
 * gathers the controls into a TDisenoQuery for a run or a save, and CargarDiseno does the reverse
 * once the catalogues are open. Execute finds the saved record, shows the window and offers to
 * save when Modificado is set. The cargando flag keeps the window's own writes from setting
 * Modificado through the change handlers.
 */
#include "listings/FormularioQuery.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "listings/FormularioInformes.h"
#include "listings/data/DefinicionesInformes.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtf/Rtf.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

QString N(int i) { return QString::number(i); }

// Set for a scope: the window's own writes are no change of the design.
class TCargando {
 public:
  // Remembers the value found rather than assuming false, so scopes can nest: LimpiarCampos holds
  // one while it calls TipoValor, which opens its own, and when the inner one ends the flag goes
  // back to true and stays so until LimpiarCampos returns.
  explicit TCargando(bool& b) : bandera(b), antes(b) { bandera = true; }
  ~TCargando() { bandera = antes; }

 private:
  bool& bandera;
  bool antes;
};

// Position matters in this list, so the empty strings must stay. The entries with a caption begin
// at index 20, and index minus 19 gives the number Ejecutar handles: 20 is 1 (screen), 21 is 2
// (printer), 23 is 4 (documents), 25 is 6 (PDF) and 26 is 7 (spreadsheet).
QStringList BotonesQuery() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("BAR5*Listado por Pantalla") << QStringLiteral("BAR4*Listado por Impresora") << QString()
    << QStringLiteral("Documento*Imprimir documentos") << QString() << QStringLiteral("BAR6*Generación de Fichero PDF")
    << QStringLiteral("BAR17*Generación de Fichero Excel");
  while (l.size() < 36) l.append(QString());
  return l;
}

// Holds the one replaceable print function of the process, returned by reference so
// EstablecerImpresoraDocumentos can assign over it. The initial one builds a new QPrinter per
// call, so each merged document is a print job of its own.
TImpresoraDocumentos& ImpresoraDocumentos() {
  static TImpresoraDocumentos impresora = [](QTextDocument& Documento, const QString& Nombre) {
    QPrinter p(QPrinter::HighResolution);
    // With an empty name QPrinter keeps the system's default printer. A printer that is not valid
    // gives false, which GenerarDocumentos turns into a message.
    if (!Nombre.isEmpty()) p.setPrinterName(Nombre);
    if (!p.isValid()) return false;
    Documento.print(&p);
    return true;
  };
  return impresora;
}

// Binds a look-up to a dataset and its application slot, or detaches it when d is null; the slot
// is then forced to 0 so that no number of a closed dataset stays behind.
void EnlazarConsulta(TEntradaConsulta* e, TClientDataSet* d, int Slot) {
  e->FicheroDataSet = d;
  e->FicheroSalida = d ? Slot : 0;
  e->RefrescarFicherosTemporales();
}

// Shared set-up of the field look-ups: the field code (CAM) is typed and its description (BUS) is
// what the look-up gives back. Titulo is empty for the column rows, which have header labels above
// them, and "Campos" for the condition rows.
PropiedadesEntradaConsulta ConsultaCampo(const QString& Nombre, const QString& Titulo) {
  return {.Name = Nombre,
          .CampoEntrada1 = QStringLiteral("CAM"),
          .CampoSalida1 = QStringLiteral("BUS"),
          .CamposGrid = QStringLiteral("CAM(80/Campo),BUS(300/Descripción)"),
          .NoExiste = false,
          .Mayusculas = true,
          .LongitudEdit = 10,
          .Titulo = Titulo,
          .TituloEsp = 0,
          .WidthEntrada = 60,
          .WidthSalida = 0,
          .BotonPequeno = true};
}

}  // namespace

void EstablecerImpresoraDocumentos(TImpresoraDocumentos Impresora) {
  // Copied on the first call, before the assignment below can replace anything, so it keeps the
  // QPrinter version. Passing an empty function later puts that one back.
  static const TImpresoraDocumentos propia = ImpresoraDocumentos();
  ImpresoraDocumentos() = Impresora ? std::move(Impresora) : propia;
}

void CombinarCamposDocumento(QTextDocument& Documento, const QList<QPair<QString, QString>>& Valores) {
  // Every field is replaced: one with no value given is left empty.
  CombinarCamposRtf(Documento, [&](const QString& Campo, bool& Conocido) {
    // Marking the field as known even when Valores lacks it is what makes it come out empty
    // instead of being left in the text.
    Conocido = true;
    QString valor;
    // The loop does not stop at a match, so when a name appears twice, in whatever case, the last
    // value wins.
    for (const auto& v : Valores)
      if (v.first.compare(Campo, Qt::CaseInsensitive) == 0) valor = v.second;
    return valor;
  });
}

// ---- The window ----

TVentanaQuery::TVentanaQuery(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaQuery"));
  setWindowTitle(QStringLiteral("Generador de Informes"));
  setKeyPreview(true);

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setFixedHeight(40);
  raiz->addWidget(Barra1);

  auto* generales = new QGroupBox(QStringLiteral("Datos generales del listado"), this);
  auto* g = new QGridLayout(generales);
  Fichero = new TEntradaConsulta(this, generales,
                                 {.Name = QStringLiteral("Fichero"),
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(50/Fichero),NOM(300/Nombre)"),
                                  .Tipo = ecEntero,
                                  .LongitudEdit = 5,
                                  .Titulo = QStringLiteral("Fichero"),
                                  .TituloEsp = 60,
                                  .WidthEntrada = 60,
                                  .WidthSalida = 300});
  Titulo = new TEntrada(this, generales,
                        {.Name = QStringLiteral("Titulo"), .LongitudEdit = 50, .Titulo = QStringLiteral("Título"),
                         .TituloEsp = 60, .EdicionWidth = 300});
  Orientacion = new TEntrada(this, generales,
                             {.Name = QStringLiteral("Orientacion"), .TipoEntrada = TeOpciones,
                              .Titulo = QStringLiteral("Orientación"), .TituloEsp = 70,
                              .Items = {QStringLiteral("Vertical"), QStringLiteral("Horizontal")}});
  Tamano = new TEntrada(this, generales,
                        {.Name = QStringLiteral("Tamano"), .TipoEntrada = TeOpciones, .Titulo = QStringLiteral("Letra"),
                         .TituloEsp = 40, .ComboWidth = 60,
                         .Items = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("10")}});
  Interlineado = new TEntrada(this, generales,
                              {.Name = QStringLiteral("Interlineado"), .TipoEntrada = TeOpciones,
                               .Titulo = QStringLiteral("Interlineado"), .TituloEsp = 70,
                               .Items = {QStringLiteral("Normal"), QStringLiteral("Doble")}});
  g->addWidget(Fichero, 0, 0, 1, 3);
  g->addWidget(Titulo, 1, 0, 1, 3);
  g->addWidget(Orientacion, 2, 0);
  g->addWidget(Tamano, 2, 1);
  g->addWidget(Interlineado, 2, 2);
  raiz->addWidget(generales);

  auto* columnas = new QGroupBox(QStringLiteral("Columnas del listado"), this);
  auto* c = new QGridLayout(columnas);
  c->setVerticalSpacing(1);
  const QStringList titulos{QStringLiteral("Campos"),   QStringLiteral("Campos relacionados"),
                            QStringLiteral("Descripción"), QStringLiteral("Posición"),
                            QStringLiteral("Or."),      QStringLiteral("Gr."),
                            QStringLiteral("T1"),       QStringLiteral("T.")};
  for (int k = 0; k < titulos.size(); ++k) c->addWidget(new QLabel(titulos[k], columnas), 0, k);
  auto casilla = [this, columnas](const QString& Nombre) {
    return new TEntrada(this, columnas,
                        {.Name = Nombre, .TipoEntrada = TeCheck, .Titulo = QString(), .TituloEsp = 0});
  };
  for (int i = 0; i < kColumnasQuery; ++i) {
    const QString n = N(i + 1);
    Campo[i] = new TEntradaConsulta(this, columnas, ConsultaCampo(QStringLiteral("Campo") + n, QString()));
    CampoRelacionado[i] =
        new TEntradaConsulta(this, columnas, ConsultaCampo(QStringLiteral("CampoRelacionado") + n, QString()));
    // Stays hidden until EnlazarRelacionado finds that the row's field points to a related file.
    CampoRelacionado[i]->hide();
    Descripcion[i] = new TEntrada(this, columnas,
                                  {.Name = QStringLiteral("Descripcion") + n, .LongitudEdit = 20,
                                   .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 160});
    Posicion[i] = new TEntrada(this, columnas,
                               {.Name = QStringLiteral("Posicion") + n, .Tipo = Entero, .LongitudEdit = 4,
                                .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 50});
    Ordenado[i] = casilla(QStringLiteral("Ordenado") + n);
    Encabezado[i] = casilla(QStringLiteral("Encabezado") + n);
    TotalG[i] = casilla(QStringLiteral("TotalG") + n);
    Total[i] = casilla(QStringLiteral("Total") + n);
    // These three hidden entries carry the row's link to a related file: its number and the two
    // linking fields. They are filled from the catalogue or from a saved design, and Diseno reads
    // them back like the visible ones.
    FicheroRelacion[i] = new TEntrada(this, columnas,
                                      {.Name = QStringLiteral("FicheroRelacion") + n, .Tipo = Entero, .Visible = false});
    EnlaceA[i] = new TEntrada(this, columnas, {.Name = QStringLiteral("EnlaceA") + n, .Visible = false});
    EnlaceB[i] = new TEntrada(this, columnas, {.Name = QStringLiteral("EnlaceB") + n, .Visible = false});
    // The order here must follow the header labels in titulos, eight in both. The labels take grid
    // row 0, hence i + 1.
    QWidget* fila[] = {Campo[i], CampoRelacionado[i], Descripcion[i], Posicion[i],
                       Ordenado[i], Encabezado[i], TotalG[i], Total[i]};
    for (int k = 0; k < 8; ++k) c->addWidget(fila[k], i + 1, k);
  }
  raiz->addWidget(columnas);

  auto* filtrado = new QGroupBox(QStringLiteral("Filtrado de datos"), this);
  auto* f = new QGridLayout(filtrado);
  for (int i = 0; i < kCondicionesQuery; ++i) {
    const QString n = N(i + 1);
    CampoIncluido[i] =
        new TEntradaConsulta(this, filtrado, ConsultaCampo(QStringLiteral("CampoIncluido") + n, QStringLiteral("Campos")));
    CampoIncluido[i]->setTituloEsp(50);
    Comparacion[i] = new TEntrada(
        this, filtrado,
        {.Name = QStringLiteral("Comparacion") + n, .TipoEntrada = TeOpciones, .Titulo = QString(), .TituloEsp = 0,
         .ComboWidth = 60,
         .Items = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">"), QStringLiteral(">="),
                   QStringLiteral("<"), QStringLiteral("<=")}});
    Valor[i] = new TEntrada(this, filtrado,
                            {.Name = QStringLiteral("Valor") + n, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 148});
    f->addWidget(CampoIncluido[i], i, 0);
    f->addWidget(Comparacion[i], i, 1);
    f->addWidget(Valor[i], i, 2);
    // A relation joins a condition to the next one, so the last condition has none. Relacion is
    // one element shorter than the other condition arrays, and loops over the conditions need this
    // same test before touching it.
    if (i < kCondicionesQuery - 1) {
      Relacion[i] = new TEntrada(this, filtrado,
                                 {.Name = QStringLiteral("Relacion") + n, .TipoEntrada = TeOpciones, .Titulo = QString(),
                                  .TituloEsp = 0, .ComboWidth = 50, .Items = {QStringLiteral("Y"), QStringLiteral("O")}});
      f->addWidget(Relacion[i], i, 3);
    }
  }
  SentenciaSQL = new TEntrada(this, filtrado,
                              {.Name = QStringLiteral("SentenciaSQL"), .LongitudEdit = 60,
                               .Titulo = QStringLiteral("Sentencia SQL"), .TituloEsp = 90, .EdicionWidth = 400});
  f->addWidget(SentenciaSQL, kCondicionesQuery, 0, 1, 4);
  FechaTrabajadores = new TEntrada(this, filtrado,
                                   {.Name = QStringLiteral("FechaTrabajadores"), .Tipo = Fecha,
                                    .Titulo = QStringLiteral("Sólo trabajadores de alta a la fecha"), .Visible = false});
  Informe = new TEntrada(this, this, {.Name = QStringLiteral("Informe"), .Visible = false});
  NombreAplicacion = new TEntrada(this, this, {.Name = QStringLiteral("NombreAplicacion"), .Visible = false});
  raiz->addWidget(filtrado);

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesQuery(), .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Ejecutar(Funcion); };

  Fichero->OnSalidaconCambio = [this](QObject*) { FicheroSalidaconCambio(); };
  for (int i = 0; i < kColumnasQuery; ++i) {
    // The handlers get the row number counted from 1 and subtract 1 themselves. The index is
    // captured by value because the loop variable is gone when the handler runs.
    Campo[i]->OnSalidaconCambio = [this, i](QObject*) { CamposSalidaconCambio(i + 1); };
    CampoRelacionado[i]->OnSalidaconCambio = [this, i](QObject*) {
      CampoRelacionado[i]->LeerFichero();
      CampoModificado();
    };
    for (TEntrada* e : {Descripcion[i], Posicion[i], Ordenado[i], Encabezado[i], TotalG[i], Total[i]})
      e->OnChange = [this](QObject*) { CampoModificado(); };
  }
  for (int i = 0; i < kCondicionesQuery; ++i) {
    CampoIncluido[i]->OnSalidaconCambio = [this, i](QObject*) { CampoIncluidoSalidaconCambio(i + 1); };
    Comparacion[i]->OnChange = [this](QObject*) { CampoModificado(); };
    Valor[i]->OnChange = [this](QObject*) { CampoModificado(); };
    if (i < kCondicionesQuery - 1) Relacion[i]->OnChange = [this](QObject*) { CampoModificado(); };
  }
  for (TEntrada* e : {Titulo, Orientacion, Tamano, Interlineado, SentenciaSQL})
    e->OnChange = [this](QObject*) { CampoModificado(); };
  Loaded();
}

// Runs before the base class deletes the child controls, so the look-ups that CerrarCatalogos
// detaches still exist. DSFicheros is not closed here; Execute does that.
TVentanaQuery::~TVentanaQuery() { CerrarCatalogos(); }

void TVentanaQuery::CampoModificado() {
  if (!cargando) Modificado = true;
}

// Closes the field catalogue of the file and those of the related files, empties the table of
// related files and detaches the look-ups that used them. Fichero is left alone, because its list
// of files outlives a change of file. Calling it with nothing open closes nothing.
void TVentanaQuery::CerrarCatalogos() {
  TAplicacion* a = ObtenerAplicacion();
  auto cerrar = [a](TClientDataSet*& d, int& slot) {
    if (d) CerrarConjuntoRegistrado(a, d, slot);
  };
  cerrar(DSCampos, NumDSCampos);
  for (int i = 0; i < kColumnasQuery; ++i) {
    cerrar(DSRel[i], NumDSRel[i]);
    FicRelacion[i] = 0;
  }
  Relacionados = 0;
  for (TEntradaConsulta* e : Campo) EnlazarConsulta(e, nullptr, 0);
  for (TEntradaConsulta* e : CampoIncluido) EnlazarConsulta(e, nullptr, 0);
  for (TEntradaConsulta* e : CampoRelacionado) EnlazarConsulta(e, nullptr, 0);
}

// Returns null when there is no application, no catalogue can be created or it cannot be opened; a
// nonzero result of AbrirFicheroClientDataSet means failure, and the unique_ptr then frees the
// dataset. On success the caller gets the raw pointer, and CerrarCatalogos closes it later through
// DSCampos or DSRel.
TClientDataSet* TVentanaQuery::AbrirCatalogo(int NumeroFichero, int& Slot) {
  TAplicacion* a = ObtenerAplicacion();
  Slot = 0;
  if (!a) return nullptr;
  std::unique_ptr<TClientDataSet> d(a->CrearTemporalCampos(a->Aplicacion, NumeroFichero));
  if (!d) return nullptr;
  if (a->AbrirFicheroClientDataSet(d.get(), Slot)) return nullptr;
  return d.release();
}

void TVentanaQuery::CargarCatalogos(int NumeroFichero) {
  // The old catalogues must go first, or the assignment to DSCampos would lose the only pointer to
  // the previous one and its slot. If the new one does not open, DSCampos is null and the look-ups
  // are left detached.
  CerrarCatalogos();
  DSCampos = AbrirCatalogo(NumeroFichero, NumDSCampos);
  for (TEntradaConsulta* e : Campo) EnlazarConsulta(e, DSCampos, NumDSCampos);
  for (TEntradaConsulta* e : CampoIncluido) EnlazarConsulta(e, DSCampos, NumDSCampos);
}

// Takes the row counted from 0 and needs FicheroRelacion of that row already set. Rows that point
// to the same file share one open catalogue: with files 12, 30 and 12 in three rows, the first
// opens entry 0, the second entry 1, and the third finds entry 0 again, so Relacionados stays at
// 2.
void TVentanaQuery::EnlazarRelacionado(int i) {
  const int fic = FicheroRelacion[i]->Ve();
  if (fic == 0) {
    CampoRelacionado[i]->hide();
    CampoRelacionado[i]->setValor(QString());
    return;
  }
  int k = 0;
  while (k < Relacionados && FicRelacion[k] != fic) ++k;
  if (k == Relacionados) {
    // Entries are not released when a row changes its related file, only all together in
    // CerrarCatalogos, so the table can fill up; this keeps k inside the arrays.
    if (Relacionados == kColumnasQuery) return;
    // The file number is recorded even if the catalogue does not open, so other rows with that
    // file reuse the null entry rather than trying again.
    FicRelacion[k] = fic;
    DSRel[k] = AbrirCatalogo(fic, NumDSRel[k]);
    ++Relacionados;
  }
  EnlazarConsulta(CampoRelacionado[i], DSRel[k], NumDSRel[k]);
  CampoRelacionado[i]->show();
}

// Adapts the value control of a condition (counted from 0) to the type of its field. It empties
// the value, so a caller that has one to show must set it afterwards, as CargarDiseno does.
void TVentanaQuery::TipoValor(int i, int Tipo, int Longitud) {
  TEntrada* v = Valor[i];
  TCargando b(cargando);
  v->setValor(QVariant());
  // For a field of type tqOpciones the length column of the catalogue holds the number of its
  // options table, not a length. With LON 15, for instance, the control offers table 15 and stores
  // an integer; other types get table 0 and a plain edit.
  v->setTabladeOpciones(Tipo == tqOpciones ? Longitud : 0);
  v->setTipoEntrada(Tipo == tqOpciones ? TeOpciones : TeEdit);
  switch (Tipo) {
    case tqEntero:
    case tqOpciones: v->setTipo(Entero); break;
    case tqNumero: v->setTipo(Numero); break;
    case tqFecha: v->setTipo(Fecha); break;
    case tqContrasena: v->setTipo(Contrasena); break;
    case tqHora: v->setTipo(Hora); break;
    case tqAnoMes: v->setTipo(AnoMes); break;
    case tqMesDia: v->setTipo(MesDia); break;
    case tqEnteroLargo: v->setTipo(EnteroLargo); break;
    case tqImporte: v->setTipo(Importe); break;
    case tqNumeroCorto: v->setTipo(NumeroCorto); break;
    default: v->setTipo(Texto); break;
  }
  v->setEdicionWidth(148);
}

// Blanks the whole design except Fichero, whose new value is the reason for the clearing when
// FicheroSalidaconCambio calls this. The hidden link entries go too, or Diseno would carry links
// of the previous file.
void TVentanaQuery::LimpiarCampos() {
  TCargando b(cargando);
  for (TEntrada* e : {Titulo, Orientacion, Tamano, Interlineado, SentenciaSQL}) e->setValor(QVariant());
  for (int i = 0; i < kColumnasQuery; ++i) {
    Campo[i]->setValor(QString());
    Campo[i]->AsignarCampoSalida(QString());
    CampoRelacionado[i]->setValor(QString());
    CampoRelacionado[i]->hide();
    for (TEntrada* e : {Descripcion[i], Posicion[i], Ordenado[i], Encabezado[i], TotalG[i], Total[i],
                        FicheroRelacion[i], EnlaceA[i], EnlaceB[i]})
      e->setValor(QVariant());
  }
  for (int i = 0; i < kCondicionesQuery; ++i) {
    CampoIncluido[i]->setValor(QString());
    Comparacion[i]->setValor(QVariant());
    TipoValor(i, tqTexto, 0);
    if (i < kCondicionesQuery - 1) Relacion[i]->setValor(QVariant());
  }
}

void TVentanaQuery::FicheroSalidaconCambio() {
  // A number the catalogue lacks is refused and cleared.
  Fichero->LeerFichero();
  // The number and name are taken before anything is cleared. A new file discards the whole
  // design, since its field codes belong to the old file's catalogue; a file number of 0 leaves
  // the window blank with no catalogue open.
  const int fic = Fichero->Ve();
  const QString nombre = Fichero->ValorSalida;
  CerrarCatalogos();
  LimpiarCampos();
  if (fic != 0) CargarCatalogos(fic);
  if (fic != 0) {
    TCargando b(cargando);
    // Gives a new design a starting title and page: a file named Clientes gets "Listado de
    // Clientes".
    Titulo->setValor(QStringLiteral("Listado de ") + nombre);
    Orientacion->setValor(1);
    Tamano->setValor(2);
    Interlineado->setValor(1);
  }
  // The payroll program's date of workers in service is not this
  // program's.
  FechaTrabajadores->hide();
  Modificado = true;
}

// Fills a column row from the catalogue record of its field: the description proposed as heading,
// the related file and the two linking fields. A field that is not found clears the link but
// leaves the description as it was. EnlazarRelacionado comes last because it reads the related
// file just written.
void TVentanaQuery::CamposSalidaconCambio(int Fila) {
  const int i = Fila - 1;
  Campo[i]->LeerFichero();
  const QString campo = Campo[i]->Valor().toString().trimmed().toUpper();
  {
    TCargando b(cargando);
    if (LocalizarCampoCatalogo(DSCampos, Fichero->Ve(), campo)) {
      Descripcion[i]->setValor(DSCampos->FieldByName(QStringLiteral("BUS"))->AsString());
      FicheroRelacion[i]->setValor(DSCampos->FieldByName(QStringLiteral("FICENL"))->AsInteger());
      EnlaceA[i]->setValor(DSCampos->FieldByName(QStringLiteral("CAMEN1"))->AsString().trimmed());
      EnlaceB[i]->setValor(DSCampos->FieldByName(QStringLiteral("CAMEN2"))->AsString().trimmed());
    } else {
      for (TEntrada* e : {FicheroRelacion[i], EnlaceA[i], EnlaceB[i]}) e->setValor(QVariant());
    }
    EnlazarRelacionado(i);
  }
  Modificado = true;
}

// A condition's field decides how its value is typed in, so changing the field empties the value
// through TipoValor. A field that is not found passes type 0 and length 0.
void TVentanaQuery::CampoIncluidoSalidaconCambio(int Condicion) {
  const int i = Condicion - 1;
  CampoIncluido[i]->LeerFichero();
  const QString campo = CampoIncluido[i]->Valor().toString().trimmed();
  int tipo = 0, lon = 0;
  if (LocalizarCampoCatalogo(DSCampos, Fichero->Ve(), campo)) {
    tipo = static_cast<int>(DSCampos->FieldByName(QStringLiteral("TIP"))->AsInteger());
    lon = static_cast<int>(DSCampos->FieldByName(QStringLiteral("LON"))->AsInteger());
  }
  TipoValor(i, tipo, lon);
  Modificado = true;
}

// Reads the controls into a design without changing them. Field codes are trimmed and put in upper
// case, and a tick is stored by its control as "*".
TDisenoQuery TVentanaQuery::Diseno() const {
  TDisenoQuery d;
  d.Aplicacion = NombreAplicacion->Valor().toString();
  d.Codigo = Informe->Valor().toString();
  // The title doubles as the report's name, but an unnamed report shows "Generador de Informes"
  // there. Execute therefore puts the real name back before saving.
  d.Nombre = windowTitle();
  d.Fichero = Fichero->Ve();
  d.Titulo = Titulo->Valor().toString();
  d.Orientacion = Orientacion->Ve();
  d.Tamano = Tamano->Ve();
  d.Interlineado = Interlineado->Ve();
  d.SentenciaSQL = SentenciaSQL->Valor().toString();
  for (int i = 0; i < kColumnasQuery; ++i) {
    TColumnaQuery& c = d.Columnas[i];
    c.Campo = Campo[i]->Valor().toString().trimmed().toUpper();
    c.CampoRelacionado = CampoRelacionado[i]->Valor().toString().trimmed().toUpper();
    c.Descripcion = Descripcion[i]->Valor().toString();
    c.Posicion = Posicion[i]->Ve();
    c.Ordenado = Ordenado[i]->Valor().toString() == QLatin1String("*");
    c.Encabezado = Encabezado[i]->Valor().toString() == QLatin1String("*");
    c.TotalG = TotalG[i]->Valor().toString() == QLatin1String("*");
    c.Total = Total[i]->Valor().toString() == QLatin1String("*");
    c.FicheroRelacion = FicheroRelacion[i]->Ve();
    c.EnlaceA = EnlaceA[i]->Valor().toString();
    c.EnlaceB = EnlaceB[i]->Valor().toString();
    // A related field means nothing without a related file, so a code left in the hidden look-up
    // is dropped.
    if (c.FicheroRelacion == 0) c.CampoRelacionado.clear();
  }
  for (int i = 0; i < kCondicionesQuery; ++i) {
    TCondicionQuery& c = d.Condiciones[i];
    c.Campo = CampoIncluido[i]->Valor().toString().trimmed().toUpper();
    c.Comparacion = Comparacion[i]->Ve();
    c.Valor = Valor[i]->Valor();
    if (i < kCondicionesQuery - 1) c.Relacion = Relacion[i]->Ve();
  }
  return d;
}

// Needs CargarCatalogos called before it for the design's file: the field look-ups and the
// condition types are read from DSCampos. It runs with cargando set, so showing a saved design
// does not count as a change.
void TVentanaQuery::CargarDiseno(const TDisenoQuery& d) {
  TCargando b(cargando);
  Fichero->setValor(d.Fichero == 0 ? QVariant() : QVariant(d.Fichero));
  if (d.Fichero != 0) Fichero->LeerFichero();
  Titulo->setValor(d.Titulo);
  Orientacion->setValor(d.Orientacion);
  Tamano->setValor(d.Tamano);
  Interlineado->setValor(d.Interlineado);
  SentenciaSQL->setValor(d.SentenciaSQL);
  for (int i = 0; i < kColumnasQuery; ++i) {
    const TColumnaQuery& c = d.Columnas[i];
    Campo[i]->setValor(c.Campo);
    if (!c.Campo.isEmpty()) Campo[i]->LeerFichero();
    Descripcion[i]->setValor(c.Descripcion);
    Posicion[i]->setValor(c.Posicion);
    Ordenado[i]->setValor(c.Ordenado ? QStringLiteral("*") : QString());
    Encabezado[i]->setValor(c.Encabezado ? QStringLiteral("*") : QString());
    TotalG[i]->setValor(c.TotalG ? QStringLiteral("*") : QString());
    Total[i]->setValor(c.Total ? QStringLiteral("*") : QString());
    FicheroRelacion[i]->setValor(c.FicheroRelacion);
    EnlaceA[i]->setValor(c.EnlaceA);
    EnlaceB[i]->setValor(c.EnlaceB);
    // Order matters here: the link is made from the FicheroRelacion just set, and the related
    // field is written after it because EnlazarRelacionado empties that field when there is no
    // related file.
    EnlazarRelacionado(i);
    CampoRelacionado[i]->setValor(c.CampoRelacionado);
  }
  for (int i = 0; i < kCondicionesQuery; ++i) {
    const TCondicionQuery& c = d.Condiciones[i];
    CampoIncluido[i]->setValor(c.Campo);
    int tipo = 0, lon = 0;
    if (LocalizarCampoCatalogo(DSCampos, d.Fichero, c.Campo)) {
      tipo = static_cast<int>(DSCampos->FieldByName(QStringLiteral("TIP"))->AsInteger());
      lon = static_cast<int>(DSCampos->FieldByName(QStringLiteral("LON"))->AsInteger());
    }
    // The type goes first, since TipoValor empties the control and the saved value would be lost
    // the other way round.
    TipoValor(i, tipo, lon);
    Valor[i]->setValor(c.Valor);
    Comparacion[i]->setValor(c.Comparacion);
    if (i < kCondicionesQuery - 1) Relacion[i]->setValor(c.Relacion);
  }
}

void TVentanaQuery::Ejecutar(int Funcion) {
  // Other function numbers of the bar are ignored without a message, before the check for a chosen
  // file.
  if (Funcion != 1 && Funcion != 2 && Funcion != 4 && Funcion != 6 && Funcion != 7) return;
  if (Fichero->Ve() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar listado"));
    return;
  }
  // The run works on a copy of what the window shows now, so unsaved changes are included.
  const TDisenoQuery d = Diseno();
  try {
    switch (Funcion) {
      case 4: GenerarDocumentos(d); break;
      case 7: GenerarHojaExcelQuery(*Informe1, d, DSCampos); break;
      default:
        PrepararInformeQuery(*Informe1, d, DSCampos);
        // Functions 1 and 2 go to Listar unchanged, while 6, the PDF file, is passed as 23.
        Informe1->Listar(Funcion == 6 ? 23 : Funcion, OrdenQuery(d));
        break;
    }
  } catch (const ErrorPrograma& e) {
    // A program error in a run becomes a message and the window stays open with its design. Other
    // exceptions are not caught here.
    MensajeAviso(e.Mensaje());
  }
}

void TVentanaQuery::GenerarDocumentos(const TDisenoQuery& Diseno) {
  // The documents take the SQL sentence alone as their condition.
  TDisenoQuery d = Diseno;
  // An empty field code takes a condition out of use. This is done on a copy, so the caller's
  // design keeps its conditions.
  for (TCondicionQuery& c : d.Condiciones) c.Campo.clear();
  PrepararInformeQuery(*Informe1, d, DSCampos);
  QByteArray plantilla;
  if (const QString f = PlantillaDocumentoQuery(d.Codigo); !f.isEmpty()) {
    QFile fichero(f);
    if (fichero.open(QIODevice::ReadOnly)) plantilla = fichero.readAll();
  }
  const TAplicacion* a = ObtenerAplicacion();
  const QString impresora = a ? a->IGrafica : QString();
  AbrirMensajeProceso(QStringLiteral("Generando documentos"), false);
  // Closes the data and the progress message on every way out: the end of the records, the break
  // after a printing failure, or an exception from AbrirDatos or the merge. It is set up before
  // AbrirDatos for that reason.
  struct TCierre {
    TInforme* i;
    ~TCierre() {
      i->CerrarDatos();
      CerrarMensajeProceso();
    }
  } cierre{Informe1};
  Informe1->AbrirDatos(OrdenQuery(d));
  TDataSet* datos = Informe1->DatosListado();
  for (; datos && !datos->Eof(); datos->Next()) {
    // Merging replaces the fields in the document, so each record starts from a new one parsed
    // from the template bytes, which were read from disk just once.
    QTextDocument documento;
    if (!plantilla.isEmpty()) LeerRtf(plantilla, documento);
    CombinarCamposDocumento(documento, CamposDocumentoQuery(*Informe1, d, DSCampos));
    // The first failure ends the run. Documents of earlier records have already been sent.
    if (!ImpresoraDocumentos()(documento, impresora)) {
      MensajeAviso(QStringLiteral("No se ha podido imprimir el documento"), impresora);
      break;
    }
  }
}

// ---- The component ----

bool TFormularioQuery::Execute(QWidget* Propietario) {
  // Without the application object there is nothing to list, and the window is not shown.
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  // With no list of saved reports open, the definitions file is read here
  // and written back after a save.
  std::unique_ptr<TClientDataSet> propios;
  QString fichero;
  // From here on informes is the dataset to use, whether the caller's or the one owned by propios.
  // Whether propios is set also tells the save below if the file has to be written.
  TDataSet* informes = Informes;
  if (!informes) {
    fichero = FicheroDefinicionesInformes();
    propios.reset(CrearDefinicionesInformes());
    if (!CargarDefinicionesInformes(propios.get(), fichero)) {
      MensajeAviso(QStringLiteral("No se puede leer el fichero de informes"), fichero);
      return false;
    }
    informes = propios.get();
  }

  TVentanaQuery v(Propietario);
  v.Barra1->setAplicacion(a);
  a->PintarCampos(&v);
  std::unique_ptr<TClientDataSet> ficheros(a->CrearTemporalFicheros(a->Aplicacion, false));
  // The list of files passes to the window only if it opens; otherwise the unique_ptr frees it and
  // the Fichero look-up stays unbound.
  if (ficheros && !a->AbrirFicheroClientDataSet(ficheros.get(), v.NumDSFicheros)) {
    v.DSFicheros = ficheros.release();
    EnlazarConsulta(v.Fichero, v.DSFicheros, v.NumDSFicheros);
  }
  for (int i = 0; i < kColumnasQuery; ++i) {
    v.FicheroRelacion[i]->setValor(0);
    v.EnlaceA[i]->setValor(QString());
    v.EnlaceB[i]->setValor(QString());
  }
  const QString programa = a->Aplicacion;
  TDisenoQuery diseno;
  diseno.Aplicacion = programa;
  diseno.Codigo = NumeroInforme;
  // A design is identified by program and code together. When there is no such record, the window
  // opens on an empty design that has just these two.
  if (informes->Locate(QStringLiteral("APL;COD"), QVariantList{programa, NumeroInforme})) {
    const int fic = static_cast<int>(informes->FieldByName(QStringLiteral("FIC"))->AsInteger());
    // The catalogue has to be open before LeerDisenoQuery, which takes it as an argument, and
    // before CargarDiseno.
    if (fic != 0) v.CargarCatalogos(fic);
    diseno = LeerDisenoQuery(informes, v.DSCampos);
  }
  v.setWindowTitle(diseno.Nombre.isEmpty() ? QStringLiteral("Generador de Informes") : diseno.Nombre);
  v.NombreAplicacion->setValor(programa);
  v.Informe->setValor(NumeroInforme);
  v.CargarDiseno(diseno);
  // Loading is not an edit; from here on the flag tells whether the user changed something.
  v.Modificado = false;

  // Asks once the window is done, however it was closed, and only if something changed. The design
  // goes into informes; the definitions file is written only when this call read it itself, since
  // otherwise the window that lent the dataset writes it.
  auto preguntar = [&] {
    if (!v.Modificado || !Confirmar(QStringLiteral("Se ha modificado la definición del Informe"),
                                    QStringLiteral("¿Desea grabar la nueva definición?"), true))
      return;
    TDisenoQuery d = v.Diseno();
    d.Nombre = diseno.Nombre;
    if (GrabarDisenoQuery(informes, d, v.DSCampos) && propios && !GrabarDefinicionesInformes(propios.get(), fichero))
      MensajeAviso(QStringLiteral("No se puede grabar el fichero de informes"), fichero);
  };
  bool ok = false;
  try {
    ok = v.exec() == QDialog::Accepted;
  } catch (...) {
    // A failure while the window is shown still offers to keep the design.
    preguntar();
    if (v.DSFicheros) a->CerrarFicheroClientDataSet(v.DSFicheros, v.NumDSFicheros);
    v.DSFicheros = nullptr;
    throw;
  }
  preguntar();
  // The destructor closes the field catalogues but not this list, so both the normal way out and
  // the exception path above close it.
  if (v.DSFicheros) a->CerrarFicheroClientDataSet(v.DSFicheros, v.NumDSFicheros);
  v.DSFicheros = nullptr;
  return ok;
}

void InstalarGeneradorInformes() {
  // The active modal window is tried first, then the top-level windows, stopping at a visible list
  // of reports. When a list is found, its dataset is lent to the generator, so a saved design
  // appears there at once and the list becomes the parent window. With none, Informes stays null
  // and Execute works on the definitions file.
  GeneradorInformes() = [](const QString& NumeroInforme) {
    TFormularioQuery q;
    q.NumeroInforme = NumeroInforme;
    // The list of saved reports that asked for it holds the design.
    QWidget* propietario = QApplication::activeModalWidget();
    auto* lista = qobject_cast<TVentanaInformes*>(propietario);
    if (!lista)
      for (QWidget* w : QApplication::topLevelWidgets())
        if ((lista = qobject_cast<TVentanaInformes*>(w)) && w->isVisible()) break;
    if (lista) {
      q.Informes = lista->FicheroGrid;
      propietario = lista;
    }
    q.Execute(propietario);
  };
}
