#include "app/Aplicacion.h"

#include <QFileInfo>
#include <QPointer>
#include <QSqlDatabase>

#include "app/Fichero.h"
#include "app/VentanaPrincipal.h"
#include "app/CodigoEmpresa.h"
#include "app/MarcaPuesto.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/TransaccionAsiento.h"
#include "platform/win/Rutas.h"

namespace {
// The instance registered at construction.
QPointer<TAplicacion> aplicacionRegistrada;

// Program codes by program number; number 15 has none.
const char* const kAplicaciones[46] = {
    "DUVUVU", "VZKGCO", "VZKOB1", "VZKSEG", "VZKREC", "VZKTPV", "VZKCOS", "DUVURO",
    "VZKINT", "VZKGE2", "VZKPA1", "VZKDES", "VZKIMP", "DEVADA", "",       "VZKTPT",
    "VZKREN", "VZKTAB", "VZKPA2", "VZKALM", "VZKGES", "VZKPAN", "VZKOBR", "VZKCSV",
    "VZKDEF", "VZKCO2", "VZKES4", "VZKCO1", "VZKIMV", "VZKGOR", "VZKINM", "VZKES3",
    "VZKSD1", "VZKSD2", "VZKSD3", "VZKALQ", "VZKCYP", "VZKBRQ", "VZKES2", "VZKSFA",
    "VZKEST", "VZKGEX", "VZKALS", "VZKDEP", "VZKVZK", "VZKEXP"};

const char* const kSub2[34] = {"GCO", "GC1", "GC5", "GC7", "GC8", "GC6", "GCT", "GCA", "GCS",
                               "OB9", "TAL", "GC2", "GSE", "CO4", "RES", "GCM", "OB3", "OB2",
                               "CAN", "G01", "G02", "G03", "G04", "GCB", "G07", "G11", "G12",
                               "G13", "GCH", "G16", "G15", "G05", "G23", "G20"};
const char* const kSub3[2] = {"OB1", "OB8"};
const char* const kSub7[4] = {"COS", "CS3", "CS1", "CS2"};
const char* const kSub21[7] = {"GES", "G06", "CPC", "G09", "G10", "GCV", "G19"};

template <std::size_t N>
int LlenarLista(TArreglo<QString, 1, 40>& lista, const char* const (&codigos)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    lista[static_cast<int>(i) + 1] = QStringLiteral("VZK") + QLatin1String(codigos[i]);
  return static_cast<int>(N);
}
}  // namespace

TAplicacion::TAplicacion(QObject* propietario) : QObject(propietario) {
  setObjectName(QStringLiteral("Aplicacion1"));
  YaAbierta = false;
  NumeroAplicaciones = 46;
  for (int i = 0; i < 46; ++i) Aplicaciones[i + 1] = QLatin1String(kAplicaciones[i]);
  NumeroSubAplicaciones2 = LlenarLista(SubAplicaciones2, kSub2);
  NumeroSubAplicaciones3 = LlenarLista(SubAplicaciones3, kSub3);
  NumeroSubAplicaciones7 = LlenarLista(SubAplicaciones7, kSub7);
  NumeroSubAplicaciones21 = LlenarLista(SubAplicaciones21, kSub21);
  aplicacionRegistrada = this;
}

TAplicacion::~TAplicacion() {
  qDeleteAll(DefinicionFichero);
  if (!ConexionTemporales.isEmpty()) QSqlDatabase::removeDatabase(ConexionTemporales);
}

void TAplicacion::EstablecerVentanaPrincipal(TVentanaPrincipal* Ventana) {
  VentanaPrincipal = Ventana;
  if (!Ventana) return;
  OnCrear = [Ventana](int Formulario, const QString& Nombre, int Ayuda) {
    Ventana->CrearFormulario(Formulario, Nombre, Ayuda);
  };
  OnEntrar = [Ventana](int Formulario) { Ventana->EntrarFormulario(Formulario); };
  OnAbrir = [Ventana](const QString& BD) { Ventana->AbrirEmpresa(BD); };
}

// The installation root comes from its setting: its parent folder is the
// program's disk and "/" + its name the root.
void TAplicacion::LocalizarDiscoPrograma() {
  QString ruta;
  DividirRaiz(RaizInstalacion(), DiscoPrograma, ruta);
}

void TAplicacion::BuscarRutaRaiz() {
  QString disco;
  DividirRaiz(RaizInstalacion(), disco, RutaRaiz);
}

void TAplicacion::LocalizarDiscoLocal() {
  QString ruta;
  DividirRaiz(RaizPuesto(), DiscoLocal, ruta);
}

void TAplicacion::BuscarRutaRaizLocal() {
  QString disco;
  DividirRaiz(RaizPuesto(), disco, RutaRaizLocal);
  const QString carpeta = RutaPlataforma(DiscoLocal + RutaRaizLocal);
  if (!CrearCarpeta(carpeta))
    throw ErrorFichero(QStringLiteral("No se puede crear la carpeta ") + carpeta);
}

QString TAplicacion::FicheroImagen(const QString& ImagenFija) const {
  // "VZK" + the short name is the program code itself (VZKCON, DUVURO).
  const QString sufijo = NombreCortoPrograma(Aplicacion);
  QString nombre;
  if (EsQuirvo)
    nombre = Aplicacion + QStringLiteral("H.JPG");
  else if (Velt && !ImagenFija.isEmpty())
    nombre = QStringLiteral("VELT") + ImagenFija + QStringLiteral(".JPG");
  else if (Velt)
    nombre = QStringLiteral("VELT") + sufijo + QStringLiteral(".JPG");
  else if (Gorvanti)
    nombre = QStringLiteral("GOR") + sufijo + QStringLiteral(".JPG");
  else if (Tercero != 0)
    nombre = QStringLiteral("TER") + sufijo + QStringLiteral(".JPG");
  else if (ProgramaWeb == 2 || ProgramaWeb == 4)
    nombre = QStringLiteral("GOR") + sufijo + QStringLiteral(".JPG");
  else if (ProgramaWeb == 6 || ProgramaWeb == 7 || ProgramaWeb == 8 || ProgramaWeb == 10 ||
           ProgramaWeb == 12 || ProgramaWeb == 15)
    nombre = QStringLiteral("VELT") + sufijo + QStringLiteral(".JPG");
  else if (!ImagenFija.isEmpty())
    nombre = QStringLiteral("VZK") + ImagenFija + QStringLiteral(".JPG");
  else
    nombre = Aplicacion + QStringLiteral(".JPG");
  return RutaPlataforma(DiscoPrograma + RutaRaiz + QLatin1Char('\\') + Aplicacion +
                        QLatin1Char('\\') + nombre);
}

bool TAplicacion::ExisteBDE() { return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")); }

bool TAplicacion::InstalarBDE() { return true; }

bool TAplicacion::ConfigurarBDE() { return false; }

void TAplicacion::RegistrarSalida() { RegistrarOperacion(3, QString(), QString()); }

QString TAplicacion::FicheroAsientosSinRespuesta() const {
  if (BDatos.isEmpty() || Aplicacion.isEmpty() || !CodigoEmpresaValido(BDatos)) return {};
  return RutaPlataforma(DiscoLocal + RutaRaizLocal + QLatin1Char('\\') + Aplicacion + QLatin1Char('\\') + BDatos +
                        QLatin1Char('_') + NombrePuestoMarca() + QStringLiteral("_ASIENTOS.VZK"));
}

void TAplicacion::AvisarAsientosSinRespuesta() {
  if (const QString aviso = AvisoAsientosSinRespuesta(); !aviso.isEmpty()) MensajeAviso(aviso);
}

TAplicacion* ObtenerAplicacion() { return aplicacionRegistrada.data(); }

int TAplicacion::NumeroProgramaCodigo(const QString& Codigo) const {
  if (Codigo.isEmpty()) return 0;
  for (int p = 1; p <= NumeroAplicaciones && p <= 100; ++p) {
    const TArreglo<QString, 1, 40>* lista = nullptr;
    int cuantos = 0;
    switch (p) {
      case 2: lista = &SubAplicaciones2; cuantos = NumeroSubAplicaciones2; break;
      case 3: lista = &SubAplicaciones3; cuantos = NumeroSubAplicaciones3; break;
      case 7: lista = &SubAplicaciones7; cuantos = NumeroSubAplicaciones7; break;
      case 21: lista = &SubAplicaciones21; cuantos = NumeroSubAplicaciones21; break;
      default: break;
    }
    if (lista) {
      for (int i = 1; i <= cuantos && i <= 40; ++i)
        if ((*lista)[i] == Codigo) return p;
    } else if (Aplicaciones[p] == Codigo) {
      return p;
    }
  }
  return 0;
}

QString TAplicacion::NombreCortoPrograma(const QString& Codigo) {
  if (Codigo == QLatin1String("DUVURO")) return QStringLiteral("CON");
  if (Codigo == QLatin1String("DUVUVU")) return QStringLiteral("NOM");
  if (Codigo == QLatin1String("DEVADA")) return QStringLiteral("SOC");
  return Codigo.mid(3, 3);
}

void TAplicacion::Procesar(bool ComienzoProceso, int Cantidad) {
  Q_UNUSED(ComienzoProceso);
  if (Tag != 0 || !VentanaPrincipal) return;
  if (Cantidad == 0) VentanaPrincipal->RepintarImagenesSplash();
  VentanaPrincipal->BarraSplash(Cantidad);
}

void TAplicacion::ProcesarLabelSplash(int NumeroLabel, const QString& Texto) {
  if (Tag != 0 || !VentanaPrincipal) return;
  VentanaPrincipal->EtiquetaSplash(NumeroLabel, Texto);
}
