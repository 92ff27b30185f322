#include "app/ServicioFicheros.h"

#include "app/Aplicacion.h"
#include "app/RegistroServiciosWeb.h"
#include "app/ServicioUsuarios.h"
#include "app/ValoresConfigurados.h"
#include "platform/net/DireccionRed.h"

namespace {

const QString kNoValida = QStringLiteral("La respuesta del servicio web no es válida");

QString Texto(const TNodoSOAP& r, const QString& Nombre) {
  TElementoSOAP<QString> e;
  LeerElemento(r, Nombre, e);
  return e.Valor();
}
int Entero(const TNodoSOAP& r, const QString& Nombre) {
  TElementoSOAP<int> e;
  LeerElemento(r, Nombre, e);
  return e.Valor();
}

Diccionario::Fichero LeerFichero(const TNodoSOAP& r) {
  Diccionario::Fichero f;
  f.Codigo = Entero(r, QStringLiteral("Codigo"));
  f.CodigoFicheroMaestro = Entero(r, QStringLiteral("CodigoFicheroMaestro"));
  f.CodigoModulo = Entero(r, QStringLiteral("CodigoModulo"));
  f.EsDetalle = Texto(r, QStringLiteral("EsDetalle"));
  f.EsMaestro = Texto(r, QStringLiteral("EsMaestro"));
  f.Quirvo = Texto(r, QStringLiteral("Quirvo"));
  f.Nombre = Texto(r, QStringLiteral("Nombre"));
  f.Programa = Texto(r, QStringLiteral("Programa"));
  f.Temporal = Texto(r, QStringLiteral("Temporal"));
  f.Titulo = Texto(r, QStringLiteral("Titulo"));
  f.Visualizar = Texto(r, QStringLiteral("Visualizar"));
  return f;
}

Diccionario::Campo LeerCampo(const TNodoSOAP& r) {
  Diccionario::Campo c;
  c.Ayuda = Texto(r, QStringLiteral("Ayuda"));
  c.Busqueda = Texto(r, QStringLiteral("Busqueda"));
  c.Campo1Enlace = Texto(r, QStringLiteral("Campo1Enlace"));
  c.Campo2Enlace = Texto(r, QStringLiteral("Campo2Enlace"));
  c.Caracteres = Texto(r, QStringLiteral("Caracteres"));
  c.CodigoModulo = Entero(r, QStringLiteral("CodigoModulo"));
  c.EsClave = Texto(r, QStringLiteral("EsClave"));
  c.EsRelacionado = Texto(r, QStringLiteral("EsRelacionado"));
  c.Etiqueta = Texto(r, QStringLiteral("Etiqueta"));
  c.Fichero = Entero(r, QStringLiteral("Fichero"));
  c.FicheroEnlazado = Entero(r, QStringLiteral("FicheroEnlazado"));
  c.Longitud = Entero(r, QStringLiteral("Longitud"));
  c.Nombre = Texto(r, QStringLiteral("Nombre"));
  c.NombreCampo = Texto(r, QStringLiteral("NombreCampo"));
  c.Orden = Entero(r, QStringLiteral("Orden"));
  c.Programa = Texto(r, QStringLiteral("Programa"));
  c.Tipo = Entero(r, QStringLiteral("Tipo"));
  c.Version = Texto(r, QStringLiteral("Version"));
  return c;
}

MenuWeb LeerMenu(const TNodoSOAP& r) {
  MenuWeb m;
  m.BotonClave = Entero(r, QStringLiteral("BotonClave"));
  // A mark the program does not read: a text that is not a number is 0.
  m.BotonPequeno = Texto(r, QStringLiteral("BotonPequeno")).trimmed().toInt();
  m.Codigo = Entero(r, QStringLiteral("Codigo"));
  m.CodigoRapidoDefecto = Entero(r, QStringLiteral("CodigoRapidoDefecto"));
  m.GraficoDefecto = Entero(r, QStringLiteral("GraficoDefecto"));
  m.NivelMenu = Entero(r, QStringLiteral("NivelMenu"));
  m.Nombre = Texto(r, QStringLiteral("Nombre"));
  m.NombreMenu = Texto(r, QStringLiteral("NombreMenu"));
  m.NumeroGrafico = Entero(r, QStringLiteral("NumeroGrafico"));
  m.NumeroPrograma = Entero(r, QStringLiteral("NumeroPrograma"));
  m.Programa = Texto(r, QStringLiteral("Programa"));
  m.TituloFavorito = Texto(r, QStringLiteral("TituloFavorito"));
  m.TituloVentana = Texto(r, QStringLiteral("TituloVentana"));
  m.Version = Entero(r, QStringLiteral("Version"));
  return m;
}

OpcionWeb LeerOpcion(const TNodoSOAP& r) {
  OpcionWeb o;
  o.Codigo = Entero(r, QStringLiteral("Codigo"));
  // Each option found by its name, whatever the order it came in.
  for (int j = 1; j <= 24; ++j) o.Opc[j - 1] = Texto(r, QStringLiteral("OPC") + QString::number(j));
  o.Programa = Texto(r, QStringLiteral("Programa"));
  o.Version = Entero(r, QStringLiteral("Version"));
  return o;
}

template <class T, class F>
QList<T> LeerLista(const TNodoSOAP& Resultado, const QString& Tipo, F&& Lector) {
  QList<T> lista;
  try {
    for (const TNodoSOAP& h : Resultado.Hijos)
      if (h.Nombre == Tipo && !h.Nulo) lista.append(Lector(h));
  } catch (const ErrorSOAP& e) {
    throw ErrorServicioWeb(e.Clase(), e.Mensaje());
  }
  return lista;
}

class TServicioFicherosSOAP final : public IServicioFicheros {
 public:
  explicit TServicioFicherosSOAP(TEnlaceEstructuras Enlace) : enlace(std::move(Enlace)) {}

  QList<Diccionario::Fichero> GetFicheros(int programa) override {
    return LeerLista<Diccionario::Fichero>(Llamar(Peticion(QStringLiteral("GetFicheros"), programa)),
                                           QStringLiteral("Fichero"), LeerFichero);
  }
  QList<Diccionario::Campo> GetCamposByPrograma(int programa) override {
    return LeerLista<Diccionario::Campo>(Llamar(Peticion(QStringLiteral("GetCamposByPrograma"), programa)),
                                         QStringLiteral("Campo"), LeerCampo);
  }
  QList<OpcionWeb> GetOpcionesWeb(int programa, int version) override {
    return LeerLista<OpcionWeb>(Llamar(Peticion(QStringLiteral("GetOpcionesWeb"), programa, &version)),
                                QStringLiteral("OpcionWeb"), LeerOpcion);
  }
  QList<MenuWeb> GetMenusWeb(int programa, int version) override {
    return LeerLista<MenuWeb>(Llamar(Peticion(QStringLiteral("GetMenusWeb"), programa, &version)),
                              QStringLiteral("MenuWeb"), LeerMenu);
  }

 private:
  TEnlaceEstructuras enlace;

  TNodoSOAP Peticion(const QString& Operacion, int programa, const int* version = nullptr) const {
    const QString& ns = enlace.Espacios.Servicio;
    TNodoSOAP cuerpo{.Nombre = Operacion, .Espacio = ns};
    cuerpo.Anadir(QStringLiteral("programa"), ns, QString::number(programa));
    if (version) cuerpo.Anadir(QStringLiteral("version"), ns, QString::number(*version));
    return cuerpo;
  }
  TNodoSOAP Llamar(const TNodoSOAP& Cuerpo) const {
    return LlamarEstructuras(enlace, QStringLiteral("IServicioFicheros"), Cuerpo);
  }
};

}  // namespace

TEnlaceEstructuras EnlaceEstructuras(bool UsarWSDL, const QString& Direccion, const QString& Ruta) {
  TValoresConfigurados v;
  const QUrl direccion = DireccionServicioWeb(UsarWSDL, Direccion, &TValoresConfigurados::UrlServiciosEstructura, Ruta, v);
  auto cliente = std::make_shared<TClienteSOAP>();
  cliente->Direccion = direccion;
  cliente->TiempoEspera = v.TiempoEsperaRed;
  return TEnlaceEstructuras{std::move(cliente), TEspaciosEstructuras{v.EspacioServicioEstructuras,
                                                                     v.EspacioDatosEstructuras,
                                                                     v.EspacioEntidadesEstructuras}};
}

TNodoSOAP ResultadoOperacion(const TClienteSOAP& Cliente, const QString& Accion, const TNodoSOAP& Cuerpo) {
  TNodoSOAP respuesta;
  try {
    respuesta = Cliente.Llamar(Accion, Cuerpo);
  } catch (const ErrorSOAP& e) {
    throw ErrorServicioWeb(e.Clase(), e.Mensaje());
  }
  if (respuesta.Nombre != Cuerpo.Nombre + QStringLiteral("Response"))
    throw ErrorServicioWeb(QStringLiteral("ErrorComunicacion"), kNoValida);
  const TNodoSOAP* r = respuesta.Hijo(Cuerpo.Nombre + QStringLiteral("Result"));
  return r ? *r : TNodoSOAP();
}

TNodoSOAP LlamarEstructuras(const TEnlaceEstructuras& Enlace, const QString& Interfaz, const TNodoSOAP& Cuerpo) {
  return ResultadoOperacion(*Enlace.Cliente, InterfazRegistrada(Interfaz).Accion(Enlace.Espacios.Servicio, Cuerpo.Nombre),
                            Cuerpo);
}

std::shared_ptr<IServicioFicheros> ServicioFicherosSOAP(bool UsarWSDL, const QString& Direccion) {
  return std::make_shared<TServicioFicherosSOAP>(
      EnlaceEstructuras(UsarWSDL, Direccion, QStringLiteral("/ServicioFicheros.svc")));
}
