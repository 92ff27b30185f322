/*
 * Shows a modal list of the application's files with the record count of each, and exports a
 * chosen file to a spreadsheet. Execute builds a temporary catalogue, binds it to the bar and its
 * grid, and closes it once the window is gone. Counts are worked out as the grid writes its cells
 * and kept in the window, so each file is counted once per opening. Counting and exporting both
 * borrow the file through a guard object that opens it and restores its former state. The hidden
 * key field tells the export which file is current.
 */
#include "admin/FormularioInformacion.h"

#include <QDir>

#include <algorithm>
#include <memory>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/Teclas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/TablaSQL.h"
#include "platform/win/Rutas.h"
#include "platform/xlsx/HojaCalc.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// A sheet row holds the columns A to Z.
constexpr int kColumnasHoja = 26;
// Blue, in the program's colour order.
constexpr int kAzul = 16711680;

// The single button: the spreadsheet picture, function 1.
QStringList BotonesInformacion() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  // The padding before it puts this caption at index 20; the list is then filled to 36 entries,
  // the unused ones null.
  l.append(QStringLiteral("Excel*Exportar fichero"));
  while (l.size() < 36) l.append(QString());
  return l;
}

// Slots are numbered from 1, and the search stops at 300 even if TablaFic is larger.
bool FicheroAbierto(const TAplicacion& a, int Fichero) {
  for (int s = 1; s <= a.TablaFic && s <= 300; ++s)
    if (a.IndiceFic[s] == Fichero) return true;
  return false;
}

// The file opened for a moment: closed again on leaving unless it was open
// before.
class TFicheroPrestado {
 public:
  // previo is initialised before the body opens the file, so it records the state found on
  // arrival. Looking after the opening would make every file seem already open, and none would be
  // closed.
  TFicheroPrestado(TAplicacion& A, int Fichero) : a(A), fichero(Fichero), previo(FicheroAbierto(A, Fichero)) {
    fallo = a.AbrirFicheroAplicacion(fichero, slot);
  }
  // The second look at the slots covers an opening that failed, where there is nothing to close.
  ~TFicheroPrestado() {
    if (!previo && FicheroAbierto(a, fichero)) a.CerrarFichero(fichero);
  }
  // A copy would close the same file a second time, or while the first holder still uses it.
  TFicheroPrestado(const TFicheroPrestado&) = delete;
  TFicheroPrestado& operator=(const TFicheroPrestado&) = delete;

  // The table of the file's slot on the engine that serves it; null when
  // the file could not be opened.
  TTablaSQL* Tabla() const {
    // The slot is checked against the file number too, so a slot that holds another file is not
    // taken for this one.
    if (fallo || slot < 1 || slot > 300 || a.IndiceFic[slot] != fichero) return nullptr;
    const TAccesoFichero acceso = TAccesoFichero::DeSlot(a, fichero, slot);
    return EsMotorTabla(acceso.Via) ? acceso.Tabla : nullptr;
  }

 private:
  TAplicacion& a;
  int fichero;
  bool previo;
  bool fallo = true;
  int slot = 0;
};

// The text a cell shows, for the width of its column.
QString TextoCelda(const QVariant& Valor, TFieldType Tipo) {
  if (!Valor.isValid() || Valor.isNull()) return QString();
  switch (Tipo) {
    case ftInteger: return QString::number(Valor.toLongLong());
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written 0.3.
    case ftFloat: return QString::number(Valor.toDouble(), 'g', 15);
    case ftBlob: return QString();
    default: return Valor.toString();
  }
}

}  // namespace

// ---- The window ----

TVentanaInformacion::TVentanaInformacion(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaInformacion"));
  setWindowTitle(QStringLiteral("Información de la Base de Datos"));
  resize(520, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral("Fichero"), .Visible = false});
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 50, .Width = 500, .Lineas = 20,
                       .Columnas = QStringLiteral("2,X")});
  // The third column repeats COD, so its cell starts out as the file number, which the OnEscritura
  // handler exchanges for the record count.
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Fichero"), 60, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre"), 300, Qt::AlignLeft},
                      {QStringLiteral("COD"), QStringLiteral("Nº Registros"), 100, Qt::AlignRight}});
  Tabla1->OnEscritura = [this](const TColumna&, QString& Valor) { Tabla1Escritura(Valor); };
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesInformacion(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnClose = [](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    // Execute keeps the window on the stack, so it may only be hidden; freeing it here would
    // destroy it twice.
    if (Action == caFree) Action = caHide;
  };
  Loaded();
  // Enter on the grid takes its row, as a click does; every other key is
  // the bar's.
  TKeyEvent barra = OnKeyDown;
  // The earlier handler is captured by value; calling OnKeyDown itself from here would recurse
  // without end.
  OnKeyDown = [this, barra](QObject* Sender, quint16& Tecla, TShiftState Estado) {
    if (Tecla == VK::Return && Tabla1->hasFocus()) {
      // Zeroing the key marks it as used.
      Tecla = 0;
      Tabla1->CellClick(0);
      return;
    }
    if (barra) barra(Sender, Tecla, Estado);
  };
}

// The text comes in as a file number and goes out as a count: "12" becomes "340" if file 12 holds
// 340 records, and the next repaint takes "340" from contados without touching the database.
void TVentanaInformacion::Tabla1Escritura(QString& ValorColumna) {
  const int fichero = static_cast<int>(TextoAEntero(ValorColumna));
  if (const auto i = contados.constFind(fichero); i != contados.constEnd()) {
    ValorColumna = i.value();
    return;
  }
  TAplicacion* a = ObtenerAplicacion();
  QString texto;
  // Drawing goes on whatever an engine answers: a count that cannot be
  // read is left blank.
  try {
    if (a && fichero != 0) texto = QString::number(TFormularioInformacion::NumeroRegistros(*a, fichero));
  } catch (const ErrorPrograma&) {
  } catch (const EDatabaseError&) {
  }
  // A blank from a failed count is stored as well, so a failing file is not queried again at each
  // repaint.
  contados.insert(fichero, texto);
  ValorColumna = texto;
}

void TVentanaInformacion::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  try {
    TFormularioInformacion::ExportarFichero(*a, Codigo->Ve());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }
}

// ---- Counting and export ----

qlonglong TFormularioInformacion::NumeroRegistros(TAplicacion& a, int Fichero) {
  TMotorBD motor;
  if (!MotorDeTipoBD(a.TipoBD, motor)) return 0;
  // Held until the function returns, so the table stays open while it is counted.
  const TFicheroPrestado f(a, Fichero);
  TTablaSQL* tabla = f.Tabla();
  if (!tabla) return 0;
  if (motor == mbLocal) return tabla->RecordCount();
  // The casts to the common base give both branches one type, so the query below serves either
  // server.
  TConexionBD* conexion = motor == mbFirebird ? static_cast<TConexionBD*>(a.BasedeDatosIB)
                                              : static_cast<TConexionBD*>(a.ConexionSQL);
  if (!conexion) return 0;
  // One row of one column ("COUNT" on Firebird, unnamed on SQL Server).
  const TResultadoSQL r =
      conexion->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM ") + conexion->CitarIdentificador(tabla->TableName()));
  return r.Filas.isEmpty() ? 0 : r.Filas.first().value(0).toLongLong();
}

// True only when the sheet was produced and shown; every refusal has already told the user why.
bool TFormularioInformacion::ExportarFichero(TAplicacion& a, int Fichero) {
  if (Fichero == 0) {
    MensajeAviso(QStringLiteral("Debe seleccionar un fichero para realizar la exportación a Excel"));
    return false;
  }
  const TFicheroPrestado f(a, Fichero);
  TTablaSQL* tabla = f.Tabla();
  if (!tabla) {
    MensajeAviso(QStringLiteral("No se podra generar la hoja de calculo"),
                 QStringLiteral("Fichero ") + QString::number(Fichero));
    return false;
  }
  const QList<TFieldDef> campos = tabla->FieldDefs();
  // 26 fields still fit, 27 are refused before any record is read.
  if (campos.size() > kColumnasHoja) {
    MensajeAviso(QStringLiteral("El fichero tiene demasiados campos para generar el fichero Excel"));
    return false;
  }

  // Every record in one query, in the table's own order (its key, or every
  // column when it has none).
  TConexionBD* conexion = tabla->Conexion();
  QStringList columnas, orden;
  // The columns are named in the order of campos, so value c - 1 of a row belongs to field c - 1.
  for (const TFieldDef& d : campos) columnas << conexion->CitarIdentificador(d.Name);
  for (const QString& k : tabla->IndexFieldList()) orden << conexion->CitarIdentificador(k);
  if (orden.isEmpty()) orden = columnas;
  const TResultadoSQL filas = conexion->EjecutarLectura(QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                                                       QStringLiteral(" FROM ") +
                                                       conexion->CitarIdentificador(tabla->TableName()) +
                                                       QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", ")));

  THojaCalc hoja(a.OpenOffice ? thcOpenOffice : thcExcel, false);
  EstablecerAperturaHojaCalc(AbrirDocumentoEscritorio);
  if (!a.RutaTemporalesC.isEmpty())
    hoja.FileName = QDir(RutaPlataforma(a.RutaTemporalesC)).filePath(tabla->TableName() + QStringLiteral(".xlsx"));
  QList<int> anchos;
  for (int c = 1; c <= campos.size(); ++c) {
    // The leading apostrophe makes the spreadsheet take the cell as text. Headings go in row 2;
    // row 1 gets the same format but stays empty.
    hoja.SetCellText(2, c, QLatin1Char('\'') + campos[c - 1].Name);
    anchos << int(campos[c - 1].Name.size());
    for (int r = 1; r <= 2; ++r) {
      hoja.FontName(r, c, QStringLiteral("Times New Roman"));
      hoja.FontSize(r, c, 10);
      hoja.FontColor(r, c, kAzul);
      hoja.Bold(r, c);
      hoja.Underline(r, c);
    }
  }
  int fila = 2;
  for (const QVariantList& registro : filas.Filas) {
    // Incremented before use, so the first record lands in row 3.
    ++fila;
    for (int c = 1; c <= campos.size(); ++c) {
      const QVariant v = registro.value(c - 1);
      const TFieldType tipo = campos[c - 1].DataType;
      const QString texto = TextoCelda(v, tipo);
      // Nulls, blobs and empty texts leave the cell unwritten.
      if (texto.isEmpty()) continue;
      // Numbers go without the apostrophe so that they can be calculated with; a text such as 007
      // keeps its zeros thanks to it.
      if (tipo == ftInteger || tipo == ftFloat)
        hoja.SetCellText(fila, c, texto);
      else
        hoja.SetCellText(fila, c, QLatin1Char('\'') + texto);
      // Starts from the heading's length: heading NOM with a longest value of 12 characters gives
      // 12, and a column width of 14.
      anchos[c - 1] = std::max(anchos[c - 1], int(texto.size()));
    }
  }
  // The columns fitted to their contents.
  for (int c = 1; c <= anchos.size(); ++c) hoja.ColumnWidth(c, anchos[c - 1] + 2);
  hoja.SelectedCell(1, 1);
  hoja.setVisible(true);
  if (hoja.FicheroMostrado().isEmpty()) {
    MensajeAviso(QStringLiteral("No se podra generar la hoja de calculo"), hoja.FileName);
    return false;
  }
  return true;
}

void TFormularioInformacion::Execute(QWidget* Propietario) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TClientDataSet* catalogo = nullptr;
  try {
    catalogo = a->CrearTemporalFicheros(a->Aplicacion, false);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
    return;
  }
  // Declared outside the block because the closing call needs it after the window is destroyed.
  int slot = 0;
  {
    // The inner block destroys the window, with its bar and grid, before the catalogue they are
    // bound to is closed.
    TVentanaInformacion v(Propietario);
    if (const int alto = AlturaVentana(0, false); alto > 0) v.resize(v.width(), alto);
    a->PintarCampos(&v);
    v.Barra1->setAplicacion(a);
    try {
      // On failure the message is shown and the window still opens; the catalogue is closed below
      // either way.
      v.Barra1->AsignarTemporalaBarra(catalogo, slot);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje(), QString());
    } catch (const EDatabaseError& e) {
      MensajeAviso(e.Mensaje, QString());
    }
    v.Tabla1->setFocus();
    v.exec();
  }
  // The catalogue lives only while the window is open.
  CerrarConjuntoRegistrado(a, catalogo, slot);
}
