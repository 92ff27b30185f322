#pragma once
// The listing component of a screen: a non-visual object the screen owns,
// bound to a data file, holding the column design (Cabecera), the title
// and the options of the printed page. A run reads the working copy of the
// design (DisenoListado), the conditions of Filtrado and a sort order, and
// lists the rows of one ordered query on the file's engine, or a dataset
// the screen supplies.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/MotorFichero.h"

class TAplicacion;
class TClientDataSet;
class TDataSet;

enum TInterlineados { IINormal, IIDobleEspacio };
enum TMonedaInforme { MiDefecto, MiPesetas, MiEuros, MiaEuros };

// The column an event is raised for: the sender's "Tag" (the design line
// from 1; plus 100 for its grand total, 200 for the second total line, 1100
// to 1400 for subtotals of group levels 1 to 4 and 2100 to 2400 for their
// second lines).
int EtiquetaEmisor(const QObject* Emisor);

// The sender a listing run hands its value events: its "Tag" a property
// of the class, set for every cell without an event of its own.
class TEmisorListado : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Tag MEMBER Tag)
 public:
  int Tag = 0;
  // The cell's name the print handler last gave it (held, so that the same
  // storage is the same name).
  QString NombreCelda;
};

class TInforme : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Tag MEMBER Tag)

 public:
  explicit TInforme(QObject* Propietario = nullptr);
  ~TInforme() override;

  // ---- Properties of the screen's design ----
  TAplicacion* Aplicacion = nullptr;
  int Fichero = 0;
  bool Horizontal = false;
  QString TipoLetra = QStringLiteral("Arial");
  int TamanoLetra = 8;
  TInterlineados Interlineado = IINormal;
  TMonedaInforme Moneda = MiDefecto;
  bool SiLineasGrupos = false;
  bool NoLineasTotal = false;
  QString Fecha;
  int Pagina1 = 0;
  int SeparaciondeLineas = 0;
  QStringList Cabecera;
  QString Titulo;
  QString Linea1;
  QString Linea2;
  QString Linea3;
  QString Linea4;
  bool DobleCabecera = false;
  QString TextoDobleCabecera;
  bool DobleTotal = false;
  bool DobleTotal1 = false;
  bool DobleTotal2 = false;
  bool DobleTotal3 = false;
  bool DobleTotal4 = false;
  bool SaltoGrupo = false;
  bool CabeceraenTodas = false;
  // Kept with the design; the listing does not read them.
  int FormAcotacion = 0;
  QString Nombre;
  bool Acotar = false;
  int Tag = 0;

  // ---- Public state ----
  // The conditions of the coming run: comparisons with bound values, or
  // fixed texts written in the code.
  TCadenaFiltro Filtrado;
  QString TituloEmpresa;
  QString TituloDireccion;
  QString TituloPoblacion;
  QString TituloProvincia;
  QString TituloCIF;
  QStringList DisenoListado;
  bool Inicializado = false;
  int NumLineas = 0;
  int NumLineasGrupo1 = 0;
  int NumLineasGrupo2 = 0;
  int NumLineasGrupo3 = 0;
  int NumLineasGrupo4 = 0;
  // When set, the listing prints this dataset instead of querying Fichero.
  QPointer<TClientDataSet> FicheroDataSet;
  bool SaltodePagina = false;
  QString RutaPDF;
  QString EMail;
  QString Asunto;
  QString Mensaje;
  bool VentanaCorreo = true;
  int TotalPaginas = 0;
  int TipoSalida = 0;
  // The descriptions of the codes that a run looks up in their files
  // ({13}/{14} not joined in the query), by file, column and keys: each
  // code is read once per run, not once per printed row. Emptied when a
  // run opens its data.
  struct TDescripcionBuscada {
    bool Hallada = false;
    QString Texto;
  };
  QHash<QString, TDescripcionBuscada> DescripcionesBuscadas;
  // What the print handler reads of a working-copy line (from 0): its kind
  // (tag 9), parameter (8), decimals (34) and joined file (13), read once
  // per run and again when the line changes; and whether its description
  // comes from the query (EnlazadoEnConsulta), once per run.
  // Also its left edge (tag 7), and for a description joined in the query
  // its gap (31), whether it keeps its place (32), and where its cell
  // stands in its band (found by name once).
  struct TMarcasImpresion {
    QString Linea;
    int Tipo = 0, Parametro = 0, Decimales = 0, Fichero = 0;
    int Izquierda = 0, Hueco = 0;
    bool DescripcionFija = false;
    int Enlazado = -1;  // -1 not asked yet
    mutable int CeldaDescripcion = -1;
    mutable QString NombreDescripcion;
  };
  const TMarcasImpresion& MarcasImpresion(int Columna);
  bool EnlazadoImpresion(int Columna);

  // ---- Events ----
  std::function<void(bool& SiImprime)> OnInicioInforme;
  std::function<void(QObject* Sender)> OnFinalInforme;
  std::function<void(bool& SiImprime)> OnChequeoLinea;
  std::function<void(int NumeroCabecera, bool& SiImprime)> OnChequeoCabecera1;
  std::function<void(int NumeroCabecera, bool& SiImprime)> OnChequeoCabecera2;
  std::function<void(int NumeroCabecera, bool& SiImprime)> OnChequeoCabecera3;
  std::function<void(int NumeroCabecera, bool& SiImprime)> OnChequeoCabecera4;
  std::function<void(bool& SiImprime)> OnChequeoPie1;
  std::function<void(bool& SiImprime)> OnChequeoPie2;
  std::function<void(bool& SiImprime)> OnChequeoPie3;
  std::function<void(bool& SiImprime)> OnChequeoPie4;
  std::function<void(bool& SiImprime)> OnChequeoTotales;
  std::function<void(QObject* Sender, QString& Value)> OnListaLinea;
  std::function<void(QObject* Sender, QString& Value)> OnListaTotales;
  // The named values of the spreadsheet row being written, read by
  // CampoInforme during spreadsheet output; GenerarExcel sets the
  // program's named-value table (ValorInforme) when none is set.
  std::function<QVariant(const QString& Campo)> ValorNombrado;

  // ---- Design for a run ----
  void Inicializar();
  // Columna counts the design lines from 0.
  void PonerMarca(int Columna, int Numero, const QString& Valor);
  void QuitarMarca(int Columna, int Numero);
  void AsignarTitulo(int Columna, const QString& Titulo);
  void AsignarCabecera(int Grupo, const QString& CabecerasinOrden, const QString& CabeceraconOrden);
  // Records a range on the design line of the field, in Cabecera itself
  // (tags 11 and 12); nothing happens when no line lists the field.
  void AcotarCampo(const QString& NombreCampo, const QVariant& Desde, const QVariant& Hasta);
  // Takes the working copy of the design when it has not been taken.
  void TomarDiseno();

  // ---- The run ----
  // Runs the listing to the output Tipo names (1 and 21 preview, 10
  // preview with every tool, 2 and 22 printer, 3 and 23 PDF shown, 5, 24
  // and 27 PDF by e-mail, 26 PDF to RutaPDF, 4 and 25 spreadsheet; any
  // other value builds the report and discards it) in the order Indice
  // gives. False when the report could not be built or its output failed
  // (a PDF not written, a printer that did not print). Errors of the data
  // reach the caller.
  bool Listar(int Tipo, const QString& Indice = QString());
  // Writes the listing to a new spreadsheet (sheet "Datos": the header
  // lines, the title, the column titles, a row per record and the totals
  // as formulas) in the order Clave gives, and shows it; a cancel in the
  // progress window shows the rows written, without totals. A caller that
  // calls it directly sets TipoSalida to 4 first, so that CampoInforme
  // reads the row being written. Errors of the data reach the caller.
  void GenerarExcel(const QString& Clave);

  // ---- The data of a run ----
  // Computed tag 28 of a working-copy line (from 0): its description comes
  // from the query rather than a look-up per row.
  bool EnlazadoEnConsulta(int Columna) const;
  // The statement of the listing over Fichero on its engine, for the
  // working copy, Filtrado and Indice. Raises ErrorBaseDatos.
  TSentenciaConsulta ConsultaListado(const QString& Indice);
  // Opens the run's data: the supplied dataset switched to the index
  // "Ordenacion" on Indice ("-FEC" descending), or the query of the file's
  // engine, all its rows read in one statement. Errors reach the caller.
  void AbrirDatos(const QString& Indice);
  // Frees the query of the run (a supplied dataset stays).
  void CerrarDatos();
  // The dataset the run lists (none for a system table without a dataset).
  TDataSet* DatosListado() const;
  // Engine of the run: 0 Firebird, 1 local engine, 2 supplied dataset or
  // system table, 3 SQL Server, 10 working table; -1 before a run.
  // The access path's code of the data listed (-1 before any).
  int MotorListado() const { return CodigoMotor(motor); }
  int RegistrosListado() const { return registros; }
  // The company's table prefix of the run's query, which the aliases of
  // the descriptions joined in it begin with (AliasEnlazado).
  QString PrefijoTablas() const { return prefijo; }
  // The column of the run's query that holds the description joined for
  // design line Columna (from 0).
  QString AliasDescripcion(int Columna) const;

  // The value of a field in the current row: texts as text, integers as
  // integers, reals as doubles, other kinds empty. CampoInforme reads the
  // named value of the row during spreadsheet output (TipoSalida 4, 6, 25).
  QVariant CampoInforme(const QString& Campo) const;
  QVariant CampoSQL(const QString& Campo) const;

 private:
  TAplicacion& App() const;
  // What the run knows of the listing file once it is open.
  void LocalizarFichero();
  bool LineaEnlazadaEnConsulta(const QString& Linea) const;
  TSentenciaConsulta Sentencia(const QString& Indice);

  TMotorFichero motor = TMotorFichero::Ninguno;
  int slot = 0;
  int programa = 0;
  int ficheroReducido = 0;
  int registros = 0;
  QString prefijo;
  QStringList aliasDescripcion;
  std::unique_ptr<TClientDataSet> consulta;
  // CampoSQL's places of the fields in the dataset it last read.
  mutable const TDataSet* conjuntoCampos = nullptr;
  mutable QHash<QString, int> posicionesCampos;
  // The names asked for most (a cell's field, a handler's literal), known
  // by their storage: the same text object is the same field. Their places
  // follow from the storage's address.
  struct TCampoVisto {
    QString Nombre;
    int Indice = -1;
    QString Definicion;  // the name of the column found
  };
  mutable TCampoVisto camposVistos[128];
  mutable const TFieldDef* definicionesVistas = nullptr;
  QList<TMarcasImpresion> marcasImpresion;
};
