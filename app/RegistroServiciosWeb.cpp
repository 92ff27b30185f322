#include "app/RegistroServiciosWeb.h"

#include "app/ValoresConfigurados.h"
#include "common/Errores.h"

namespace {

using E = TEspacioServicio;

const QString kOperacion = QStringLiteral("%operationName%");

// Each X of the list as the pair of a data class and an element class:
// Elemento2 true gives X / X2 (the element class derives from the data
// class), false gives X2 / X (the data class is X2).
QList<TTipoRegistrado> Pares(E Espacio, const QStringList& Nombres, bool Elemento2) {
  QList<TTipoRegistrado> r;
  for (const QString& n : Nombres)
    r.append(Elemento2 ? TTipoRegistrado{n, Espacio, n, n + QLatin1Char('2')}
                       : TTipoRegistrado{n, Espacio, n + QLatin1Char('2'), n});
  return r;
}

// "ArrayOf" + X for each X, its items named X.
QList<TArrayRegistrado> ArraysDe(E Espacio, const QStringList& Nombres) {
  QList<TArrayRegistrado> r;
  for (const QString& n : Nombres) r.append({QStringLiteral("ArrayOf") + n, Espacio, n});
  return r;
}

// An interface of its unit, document style in UTF-8, whose action is the
// prefix followed by the operation.
TInterfazRegistrada Interfaz(const char* Nombre, const char* Unidad, const QString& Prefijo,
                             TVersionSOAP Version = TVersionSOAP::Soap11) {
  TInterfazRegistrada i;
  i.Interfaz = QLatin1String(Nombre);
  i.Unidad = QLatin1String(Unidad);
  i.Codificacion = QStringLiteral("utf-8");
  i.PlantillaAccion = Prefijo + kOperacion;
  i.Version = Version;
  return i;
}

TInterfazRegistrada Ficheros() {
  TInterfazRegistrada i = Interfaz("IServicioFicheros", "ServicioFicheros", QStringLiteral("IServicioFicheros/"));
  const QStringList tipos{"Campo", "Fichero", "MenuWeb", "OpcionWeb"};
  i.Tipos = Pares(E::DatosEstructuras, tipos, true);
  i.Arrays = ArraysDe(E::DatosEstructuras, tipos);
  return i;
}

TInterfazRegistrada Actualizaciones() {
  TInterfazRegistrada i = Interfaz("ActualizacionesSoap", "SWActualizaciones", QString(), TVersionSOAP::Soap12);
  for (const char* n : {"DatosComprobarActualizacion", "DatosConveniosContratados"})
    i.Tipos.append({QLatin1String(n), E::Servicio, QLatin1String(n), QString()});
  i.Arrays = {{QStringLiteral("ArrayOfInt"), E::Servicio, QStringLiteral("int")},
              {QStringLiteral("ArrayOfString"), E::Servicio, QStringLiteral("string")}};
  return i;
}

TInterfazRegistrada Usuarios() {
  TInterfazRegistrada i = Interfaz("IUsuarios", "WSSaaS", QStringLiteral("IUsuarios/"));
  i.Tipos = Pares(E::DatosUsuarios,
                  {"Usuario", "UsuarioTarifaFecha", "UsuarioApp", "UsuarioBDD", "UsuarioDatosFiscales",
                   "UsuarioOpcion", "OpcionAplicacionUM", "UsuarioTarifa", "UsuarioSecundario",
                   "UsuarioSecundarioPrograma", "UsuarioSecundarioMenu", "UsuariosUsuariosSecundarios",
                   "TipoUsuario", "UsuarioConvenio", "LogAcceso", "Opcion", "OpcionDetalle"},
                  true);
  i.Tipos += Pares(E::ClasesWeb,
                   {"DatosBasesdeDatos", "DatosEntradaAcceso", "DatosSalidaAcceso", "DatosComprobarActualizacion",
                    "UsuarioConvenioPrecio", "LogAccesoWeb", "UsuarioAppWeb"},
                   true);
  i.Tipos.append({QStringLiteral("char"), E::Serializacion, QStringLiteral("char"), QString()});
  i.Arrays = ArraysDe(E::DatosUsuarios,
                      {"UsuarioTarifaFecha", "UsuarioApp", "UsuarioBDD", "UsuarioDatosFiscales", "UsuarioOpcion",
                       "UsuarioTarifa", "UsuarioSecundarioPrograma", "UsuarioSecundario", "UsuarioSecundarioMenu",
                       "TipoUsuario", "Usuario", "UsuarioConvenio", "Opcion", "OpcionDetalle"});
  i.Arrays += ArraysDe(E::ClasesWeb, {"UsuarioConvenioPrecio", "LogAccesoWeb", "UsuarioAppWeb"});
  i.Arrays += ArraysDe(E::Arrays, {"string", "int"});
  return i;
}

TInterfazRegistrada Utiles() {
  TInterfazRegistrada i = Interfaz("IServicioUtiles", "ServicioUtiles", QStringLiteral("IServicioUtiles/"));
  const QStringList datos{"Contrato",       "DatoParteAccidente", "CodigoOcupacion", "DatoFichero909",
                          "DatoFichero911", "DatoFichero912",     "DatoFichero913",  "DatoFichero914",
                          "DatoFichero919", "DatoActividad",      "DatoContabilidad", "DatoEstimaciones",
                          "TablaCNAE",      "TipoVia"};
  const QStringList entidades{"DatoAnual", "DatoFichero923"};
  i.Tipos = Pares(E::DatosEstructuras, QStringList(datos) << QStringLiteral("DatoDescarga"), false);
  i.Tipos += Pares(E::EntidadesEstructuras, entidades, false);
  i.Arrays = ArraysDe(E::DatosEstructuras, datos);
  i.Arrays += ArraysDe(E::EntidadesEstructuras, entidades);
  i.NombresExternos = {{QStringLiteral("DatoActividad2"), QStringLiteral("MOD_"), QStringLiteral("MOD")}};
  auto lista = [](const char* Operacion, const char* Item, E Espacio = E::DatosEstructuras,
                  QList<TParametroRegistrado> Parametros = {}) {
    return TOperacionRegistrada{QLatin1String(Operacion), std::move(Parametros), Espacio, QLatin1String(Item)};
  };
  i.Operaciones = {
      lista("GetContratos", "Contrato"),
      lista("GetCodigosOcupacion", "CodigoOcupacion"),
      lista("GetDatosPartesAccidente", "DatoParteAccidente"),
      lista("GetDatosFichero909", "DatoFichero909"),
      lista("GetTablasCNAE", "TablaCNAE"),
      lista("GetDatosAnuales", "DatoAnual", E::EntidadesEstructuras),
      lista("GetDatosContables", "DatoContabilidad"),
      lista("GetDatosEstimaciones", "DatoEstimaciones"),
      lista("GetDatosFichero911", "DatoFichero911"),
      lista("GetDatosFichero912", "DatoFichero912"),
      lista("GetDatosFichero913", "DatoFichero913"),
      lista("GetDatosFichero914", "DatoFichero914"),
      lista("GetDatosActividades", "DatoActividad"),
      lista("GetDatosActividadesByTipoActividad", "DatoActividad", E::DatosEstructuras,
            {{QStringLiteral("mod_"), QStringLiteral("mod"), false}}),
      lista("GetDatosFichero919", "DatoFichero919"),
      lista("GetTiposDeVia", "TipoVia"),
      lista("GetDatoDescargas", "", E::DatosEstructuras, {{QStringLiteral("codigo"), QStringLiteral("codigo"), true}}),
      lista("GetDatosFichero923", "DatoFichero923", E::EntidadesEstructuras,
            {{QStringLiteral("idPrograma"), QStringLiteral("idPrograma"), true}}),
  };
  return i;
}

}  // namespace

QString EspacioTipoServidor(TEspacioServicio Espacio) {
  switch (Espacio) {
    case E::DatosEstructuras: return QStringLiteral("VeltSoftware.ServicioEstructuras.DataCommon");
    case E::EntidadesEstructuras: return QStringLiteral("VeltSoftware.ServicioEstructuras.DataCommon.Entities");
    case E::DatosUsuarios: return QStringLiteral("ServicesVelt.DataCommon");
    case E::ClasesWeb: return QStringLiteral("ServicesVelt.DataCommon.WebClases");
    default: return QString();
  }
}

QString EspacioConfigurado(TEspacioServicio Espacio, const TValoresConfigurados& Valores) {
  switch (Espacio) {
    case E::DatosEstructuras: return Valores.EspacioDatosEstructuras;
    case E::EntidadesEstructuras: return Valores.EspacioEntidadesEstructuras;
    case E::DatosUsuarios: return Valores.EspacioDatosUsuarios;
    case E::ClasesWeb: return Valores.EspacioDatosAcceso;
    case E::Arrays: return Valores.EspacioArrays;
    case E::Serializacion: return Valores.EspacioSerializacion;
    case E::Servicio: break;
  }
  return QString();
}

QString TInterfazRegistrada::Accion(const QString& EspacioServicio, const QString& Operacion) const {
  return EspacioServicio + QString(PlantillaAccion).replace(kOperacion, Operacion);
}

const TOperacionRegistrada* TInterfazRegistrada::Operacion(const QString& Nombre) const {
  for (const TOperacionRegistrada& o : Operaciones)
    if (o.Nombre == Nombre) return &o;
  return nullptr;
}

const TTipoRegistrado* TInterfazRegistrada::Tipo(const QString& NombreXML, TEspacioServicio Espacio) const {
  for (const TTipoRegistrado& t : Tipos)
    if (t.NombreXML == NombreXML && t.Espacio == Espacio) return &t;
  return nullptr;
}

const TArrayRegistrado* TInterfazRegistrada::Array(const QString& NombreXML) const {
  for (const TArrayRegistrado& a : Arrays)
    if (a.NombreXML == NombreXML) return &a;
  return nullptr;
}

namespace {
// Clase is the registered class or derives from it (an element class whose
// data class it is).
bool EsDeClase(const TInterfazRegistrada& i, const QString& Clase, const QString& Registrada) {
  if (Clase == Registrada) return true;
  for (const TTipoRegistrado& t : i.Tipos)
    if (t.ClaseElemento == Clase && t.ClaseDatos == Registrada) return true;
  return false;
}
}  // namespace

QString TInterfazRegistrada::ElementoDePropiedad(const QString& Clase, const QString& Propiedad) const {
  for (const TNombreExterno& n : NombresExternos)
    if (n.Propiedad == Propiedad && EsDeClase(*this, Clase, n.Clase)) return n.Elemento;
  return Propiedad;
}

QString TInterfazRegistrada::PropiedadDeElemento(const QString& Clase, const QString& Elemento) const {
  for (const TNombreExterno& n : NombresExternos)
    if (n.Elemento == Elemento && EsDeClase(*this, Clase, n.Clase)) return n.Propiedad;
  return Elemento;
}

const QList<TInterfazRegistrada>& InterfacesRegistradas() {
  static const QList<TInterfazRegistrada> interfaces{Ficheros(), Actualizaciones(), Usuarios(), Utiles()};
  return interfaces;
}

const TInterfazRegistrada& InterfazRegistrada(const QString& Interfaz) {
  for (const TInterfazRegistrada& i : InterfacesRegistradas())
    if (i.Interfaz == Interfaz) return i;
  throw ErrorPrograma(QStringLiteral("Interfaz de servicio web no registrada: ") + Interfaz);
}
