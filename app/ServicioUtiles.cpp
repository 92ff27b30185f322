#include "app/ServicioUtiles.h"

#include <QHash>
#include <QRegularExpression>

#include "app/RegistroServiciosWeb.h"
#include "app/ServicioFicheros.h"
#include "app/ServicioUsuarios.h"
#include "common/Mensajes.h"

namespace {

// The elements of each record type in order: name and kind (T text,
// I integer, D decimal).
struct TElemento {
  QString Nombre;
  QChar Tipo;
};

QList<TElemento> Elementos(const QString& Lista) {
  QList<TElemento> r;
  for (const QString& e : Lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString n = e.section(QLatin1Char(':'), 0, 0);
    const QChar t = e.section(QLatin1Char(':'), 1, 1).at(0);
    // "ACC1-5:D" stands for ACC1 to ACC5.
    const qsizetype guion = n.indexOf(QLatin1Char('-'));
    if (guion < 0) {
      r.append({n, t});
      continue;
    }
    QString base = n.left(guion);
    int desde = 0;
    while (!base.isEmpty() && base.back().isDigit()) base.chop(1);
    desde = n.mid(base.size(), guion - base.size()).toInt();
    const int hasta = n.mid(guion + 1).toInt();
    for (int i = desde; i <= hasta; ++i) r.append({base + QString::number(i), t});
  }
  return r;
}

QString Sumas() {
  QString s;
  for (int i = 1; i <= 7; ++i) s += QStringLiteral("SUM%11:I,SUM%12:I,").arg(i);
  return s;
}

const QList<TElemento>& Tipo(const QString& Nombre) {
  static const QHash<QString, QList<TElemento>> tipos = {
      {"Contrato", Elementos("Clave:T,Codigo:I,Nombre:T,Tipo:I")},
      {"DatoParteAccidente", Elementos("Codigo:I,Grupo:I,Nombre:T,Tipo:I")},
      {"CodigoOcupacion", Elementos("Cno94:I,Codigo:I,Nombre:T")},
      {"DatoFichero909",
       Elementos("ACC1-5:D,ACCT1:D,CODBON:I,COL:T,CON:I,CON1-5:D,CONT1:D,CUA:T,Codigo:I,DUR:T,FECFIN:I,FIJ:D,"
                 "FIJ2:D,FIJ3:D,GRU:I,MES1-5:I,Nombre:T,PAG1:D,PAG2:D,TIPBON:I,Tipo:I")},
      {"DatoFichero911", Elementos("Codigo:I,Nombre:T")},
      {"DatoFichero912", Elementos("Codigo:I,EUR:T,Nombre:T,PAIFIS:T,PARA:T")},
      {"DatoFichero913", Elementos("Codigo:I,Nombre:T")},
      {"DatoFichero914", Elementos("COD:I,NOM:T")},
      {"DatoFichero919", Elementos("COD:I,NOM:T,PRO:I,TIP:I")},
      {"DatoFichero923", Elementos("Ano:I,Fecha:I,Linea:I,Modulo:I,Nombre:T,Tipo:I,Tipo2:I")},
      {"TablaCNAE", Elementos("Ano:I,Codigo:T,IMS:D,IT:D,Nombre:T")},
      {"DatoContabilidad",
       Elementos("COOABR:T,COOPYM:T,CTAS:T,Codigo:I,Nombre:T,PYM:T,SFLABR:T,SFLPYM:T,TIT2:T,TIT3:T,Tipo:I")},
      {"DatoEstimaciones", Elementos("Ano:I,Epigrafe:T,IMPIR1-7:D,IMPIV1-7:D,LIM:D,PORMIN:D,PORTRI:D,RED:D")},
      {"DatoActividad", Elementos("CNAE:I,CORACT:I,DESIR1-7:T,DESIV1-7:T,EPI:T,MOD:T,NOM:T,PERIR1-7:T,RE:T," +
                                  Sumas() + "TIPACT:I,UNIIR1-7:T,UNIIV1-7:T")},
      {"DatoAnual", Elementos("ACC1-6:D,CAM1-3:D,COL:T,CON:I,CON1-6:D,CUA:T,Codigo:I,DUR:T,FIJ:D,IMS:D,IT:D,"
                              "MES1-5:I,Nombre:T,TIPBON:I,Tipo:I")},
      {"TipoVia", Elementos("Codigo:T,Nombre:T,Tipo:I")},
      {"DatoDescarga", Elementos("Codigo:T,Ficheros:T,NombreZip:T,NumeroFicheros:I,Ruta:T")},
  };
  static const QList<TElemento> ninguno;
  const auto it = tipos.constFind(Nombre);
  return it == tipos.constEnd() ? ninguno : *it;
}

const TInterfazRegistrada& Registro() { return InterfazRegistrada(QStringLiteral("IServicioUtiles")); }

RegistroUtiles LeerRegistro(const TNodoSOAP& Nodo, const QString& NombreTipo) {
  RegistroUtiles r;
  const TInterfazRegistrada& registro = Registro();
  for (const TElemento& e : Tipo(NombreTipo)) {
    const TNodoSOAP* n = Nodo.Hijo(e.Nombre);
    if (!n || n->Nulo) continue;
    // A property serialized under another name keeps its own (MOD_).
    const QString clave = registro.PropiedadDeElemento(NombreTipo, e.Nombre);
    const QString t = n->Texto.trimmed();
    if (e.Tipo == QLatin1Char('T')) {
      r.insert(clave, n->Texto);
    } else if (e.Tipo == QLatin1Char('I')) {
      bool ok = false;
      const int v = t.toInt(&ok);
      if (!ok && !t.isEmpty())
        throw ErrorServicioWeb(QStringLiteral("ErrorComunicacion"),
                               QStringLiteral("La respuesta del servicio web no es válida"));
      r.insert(clave, ok ? v : 0);
    } else {
      // An XML Schema decimal: "." whatever the locale.
      bool ok = false;
      const double v = t.toDouble(&ok);
      r.insert(clave, ok ? v : 0.0);
    }
  }
  return r;
}

class TServicioUtilesSOAP final : public IServicioUtiles {
 public:
  explicit TServicioUtilesSOAP(TEnlaceEstructuras Enlace) : enlace(std::move(Enlace)) {}

  QList<RegistroUtiles> GetContratos() override { return Lista("GetContratos", "Contrato"); }
  QList<RegistroUtiles> GetCodigosOcupacion() override { return Lista("GetCodigosOcupacion", "CodigoOcupacion"); }
  QList<RegistroUtiles> GetDatosPartesAccidente() override {
    return Lista("GetDatosPartesAccidente", "DatoParteAccidente");
  }
  QList<RegistroUtiles> GetDatosFichero909() override { return Lista("GetDatosFichero909", "DatoFichero909"); }
  QList<RegistroUtiles> GetTablasCNAE() override { return Lista("GetTablasCNAE", "TablaCNAE"); }
  QList<RegistroUtiles> GetDatosAnuales(int ano) override {
    return Lista("GetDatosAnuales", "DatoAnual", {{"ano", QString::number(ano)}});
  }
  QList<RegistroUtiles> GetDatosContables() override { return Lista("GetDatosContables", "DatoContabilidad"); }
  QList<RegistroUtiles> GetDatosEstimaciones() override {
    return Lista("GetDatosEstimaciones", "DatoEstimaciones");
  }
  QList<RegistroUtiles> GetDatosFichero911() override { return Lista("GetDatosFichero911", "DatoFichero911"); }
  QList<RegistroUtiles> GetDatosFichero912() override { return Lista("GetDatosFichero912", "DatoFichero912"); }
  QList<RegistroUtiles> GetDatosFichero913() override { return Lista("GetDatosFichero913", "DatoFichero913"); }
  QList<RegistroUtiles> GetDatosFichero914() override { return Lista("GetDatosFichero914", "DatoFichero914"); }
  QList<RegistroUtiles> GetDatosActividades() override { return Lista("GetDatosActividades", "DatoActividad"); }
  QList<RegistroUtiles> GetDatosActividadesByTipoActividad(int tipoActividad, int mod) override {
    return Lista("GetDatosActividadesByTipoActividad", "DatoActividad",
                 {{"tipoActividad", QString::number(tipoActividad)},
                  {"mod_", mod ? QStringLiteral("true") : QStringLiteral("false")}});
  }
  QList<RegistroUtiles> GetDatosFichero919() override { return Lista("GetDatosFichero919", "DatoFichero919"); }
  QList<RegistroUtiles> GetTiposDeVia() override { return Lista("GetTiposDeVia", "TipoVia"); }
  QList<RegistroUtiles> GetDatosFichero923(const QString& idPrograma, int tipo, int ano) override {
    return Lista("GetDatosFichero923", "DatoFichero923",
                 {{"idPrograma", idPrograma}, {"tipo", QString::number(tipo)}, {"ano", QString::number(ano)}});
  }
  bool GetDatoDescargas(const QString& codigo, DatoDescarga& Dato) override {
    const TNodoSOAP r = Llamar(QStringLiteral("GetDatoDescargas"), {{"codigo", codigo}});
    Dato = DatoDescarga();
    // No record: a nil or empty result.
    if (r.Nulo || r.Hijos.isEmpty()) return false;
    const RegistroUtiles d = LeerRegistro(r, QStringLiteral("DatoDescarga"));
    Dato.Codigo = d.value(QStringLiteral("Codigo")).toString();
    Dato.Ficheros = d.value(QStringLiteral("Ficheros")).toString();
    Dato.NombreZip = d.value(QStringLiteral("NombreZip")).toString();
    Dato.NumeroFicheros = d.value(QStringLiteral("NumeroFicheros")).toInt();
    Dato.Ruta = d.value(QStringLiteral("Ruta")).toString();
    return true;
  }

 private:
  TEnlaceEstructuras enlace;

  // The arguments by the client's names: a registered parameter travels as
  // its element, any other under its own name.
  TNodoSOAP Llamar(const QString& Operacion, const QList<QPair<QString, QString>>& Argumentos) const {
    const QString& ns = enlace.Espacios.Servicio;
    const TOperacionRegistrada* op = Registro().Operacion(Operacion);
    TNodoSOAP cuerpo{.Nombre = Operacion, .Espacio = ns};
    for (const auto& [nombre, valor] : Argumentos) {
      QString elemento = nombre;
      if (op)
        for (const TParametroRegistrado& p : op->Parametros)
          if (p.Cliente == nombre) elemento = p.Elemento;
      cuerpo.Anadir(elemento, ns, valor);
    }
    return LlamarEstructuras(enlace, Registro().Interfaz, cuerpo);
  }

  // The items of the operation's array result: the elements named as its
  // registration gives them, in the result's namespace.
  QList<RegistroUtiles> Lista(const char* Operacion, const char* NombreTipo,
                              const QList<QPair<QString, QString>>& Argumentos = {}) const {
    const QString operacion = QLatin1String(Operacion);
    const TOperacionRegistrada* op = Registro().Operacion(operacion);
    if (!op) throw ErrorPrograma(QStringLiteral("Operación no registrada: ") + operacion);
    const QString espacio = op->EspacioResultado == TEspacioServicio::EntidadesEstructuras ? enlace.Espacios.Entidades
                                                                                          : enlace.Espacios.Datos;
    const TNodoSOAP r = Llamar(operacion, Argumentos);
    QList<RegistroUtiles> lista;
    for (const TNodoSOAP& h : r.Hijos)
      if (h.Nombre == op->ElementoItem && h.Espacio == espacio && !h.Nulo)
        lista.append(LeerRegistro(h, QLatin1String(NombreTipo)));
    return lista;
  }
};

bool NombreSimple(const QString& n) {
  static const QRegularExpression r(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
  return !n.isEmpty() && n != QLatin1String(".") && n != QLatin1String("..") && r.match(n).hasMatch();
}

// A folder below the utilities folder: plain names joined by "\" or "/".
bool RutaInterior(const QString& Ruta) {
  if (Ruta.isEmpty()) return true;
  for (const QString& p : QString(Ruta).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\')))
    if (!p.isEmpty() && !NombreSimple(p)) return false;
  return !Ruta.startsWith(QLatin1Char('\\')) && !Ruta.startsWith(QLatin1Char('/'));
}

}  // namespace

std::shared_ptr<IServicioUtiles> ServicioUtilesSOAP(bool UsarWSDL, const QString& Direccion) {
  return std::make_shared<TServicioUtilesSOAP>(
      EnlaceEstructuras(UsarWSDL, Direccion, QStringLiteral("/ServicioUtiles.svc")));
}

bool LineaDescargaServicio(const QString& UrlServicio, const QString& Codigo, QString& Linea) {
  Linea.clear();
  DatoDescarga d;
  if (!ObtenerServicioUtiles(false, UrlServicio)->GetDatoDescargas(Codigo, d)) return false;
  const QString zip = d.NombreZip.trimmed(), ruta = d.Ruta.trimmed(), ficheros = d.Ficheros.trimmed();
  bool valido = (zip.isEmpty() || NombreSimple(zip)) && RutaInterior(ruta);
  // The list may end with the package's checksum ("SHA256:" and the sum),
  // which is no file name.
  static const QRegularExpression suma(QStringLiteral("^SHA256:[0-9A-Fa-f]{64}$"));
  for (const QString& f : ficheros.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (!NombreSimple(f.trimmed()) && !suma.match(f.trimmed()).hasMatch()) valido = false;
  if (!valido) {
    MensajeAviso(QStringLiteral("La descarga ") + d.Codigo.trimmed() + QStringLiteral(" no es válida"),
                 QStringLiteral("Nombre de fichero o carpeta no permitido"));
    return false;
  }
  QStringList items{d.Codigo.trimmed(), zip, ruta, QString::number(d.NumeroFicheros)};
  for (const QString& f : ficheros.split(QLatin1Char(','))) items << f.trimmed();
  Linea = items.join(QLatin1Char(','));
  return true;
}
