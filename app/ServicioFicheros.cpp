/*
 * Reads the files, fields, web options and menus of a program from a web service. Peticion builds
 * the body, Llamar sends it, and LeerLista picks the items of the answer and hands each to a
 * reader that fills one record by element name. ResultadoOperacion is the shared way from a body
 * to its result element, used by the update service too, and LlamarEstructuras adds the registered
 * SOAP action. EnlaceEstructuras prepares the client and the namespaces these calls work with.
 */
#include "app/ServicioFicheros.h"

#include "app/Aplicacion.h"
#include "app/LecturaRegistroSOAP.h"
#include "app/RegistroServiciosWeb.h"
#include "app/ServicioUsuarios.h"
#include "app/ValoresConfigurados.h"
#include "platform/net/DireccionRed.h"

namespace {

const QString kNoValida = QStringLiteral("La respuesta del servicio web no es válida");

// Texto and Entero let an ErrorSOAP through; LeerLista, which runs the readers, translates it.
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

using Diccionario::Campo;
using Diccionario::Fichero;

// Each row pairs an element name of the answer with the member that takes it. A new field needs
// its own row to be read, with the name spelt as the service writes it.
constexpr TElementoRegistroSOAP<Fichero> kFichero[] = {
    {"Codigo", &Fichero::Codigo},
    {"CodigoFicheroMaestro", &Fichero::CodigoFicheroMaestro},
    {"CodigoModulo", &Fichero::CodigoModulo},
    {"EsDetalle", &Fichero::EsDetalle},
    {"EsMaestro", &Fichero::EsMaestro},
    {"Quirvo", &Fichero::Quirvo},
    {"Nombre", &Fichero::Nombre},
    {"Programa", &Fichero::Programa},
    {"Temporal", &Fichero::Temporal},
    {"Titulo", &Fichero::Titulo},
    {"Visualizar", &Fichero::Visualizar},
};

constexpr TElementoRegistroSOAP<Campo> kCampo[] = {
    {"Ayuda", &Campo::Ayuda},
    {"Busqueda", &Campo::Busqueda},
    {"Campo1Enlace", &Campo::Campo1Enlace},
    {"Campo2Enlace", &Campo::Campo2Enlace},
    {"Caracteres", &Campo::Caracteres},
    {"CodigoModulo", &Campo::CodigoModulo},
    {"EsClave", &Campo::EsClave},
    {"EsRelacionado", &Campo::EsRelacionado},
    {"Etiqueta", &Campo::Etiqueta},
    {"Fichero", &Campo::Fichero},
    {"FicheroEnlazado", &Campo::FicheroEnlazado},
    {"Longitud", &Campo::Longitud},
    {"Nombre", &Campo::Nombre},
    {"NombreCampo", &Campo::NombreCampo},
    {"Orden", &Campo::Orden},
    {"Programa", &Campo::Programa},
    {"Tipo", &Campo::Tipo},
    {"Version", &Campo::Version},
};

constexpr TElementoRegistroSOAP<MenuWeb> kMenu[] = {
    {"BotonClave", &MenuWeb::BotonClave},
    // A mark the program does not read.
    {"BotonPequeno", &MenuWeb::BotonPequeno, true},
    {"Codigo", &MenuWeb::Codigo},
    {"CodigoRapidoDefecto", &MenuWeb::CodigoRapidoDefecto},
    {"GraficoDefecto", &MenuWeb::GraficoDefecto},
    {"NivelMenu", &MenuWeb::NivelMenu},
    {"Nombre", &MenuWeb::Nombre},
    {"NombreMenu", &MenuWeb::NombreMenu},
    {"NumeroGrafico", &MenuWeb::NumeroGrafico},
    {"NumeroPrograma", &MenuWeb::NumeroPrograma},
    {"Programa", &MenuWeb::Programa},
    {"TituloFavorito", &MenuWeb::TituloFavorito},
    {"TituloVentana", &MenuWeb::TituloVentana},
    {"Version", &MenuWeb::Version},
};

Fichero LeerFichero(const TNodoSOAP& r) { return LeerRegistroSOAP<Fichero>(r, kFichero); }
Campo LeerCampo(const TNodoSOAP& r) { return LeerRegistroSOAP<Campo>(r, kCampo); }
MenuWeb LeerMenu(const TNodoSOAP& r) { return LeerRegistroSOAP<MenuWeb>(r, kMenu); }

// Read by hand instead of from a table, since a pointer to member cannot name one element of an
// array. The elements count from 1 and Opc from 0: OPC1 goes to Opc[0] and OPC24 to Opc[23].
OpcionWeb LeerOpcion(const TNodoSOAP& r) {
  OpcionWeb o;
  o.Codigo = Entero(r, QStringLiteral("Codigo"));
  // Each option found by its name, whatever the order it came in.
  for (int j = 1; j <= 24; ++j) o.Opc[j - 1] = Texto(r, QStringLiteral("OPC") + QString::number(j));
  o.Programa = Texto(r, QStringLiteral("Programa"));
  o.Version = Entero(r, QStringLiteral("Version"));
  return o;
}

// Takes the children called Tipo that are not nil, in the order received; a result without
// children gives an empty list. An ErrorSOAP from Lector drops the items read so far and leaves as
// ErrorServicioWeb. The web call lies outside this try, because it runs while the arguments are
// worked out, and it does its own translation.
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

  // version is a pointer so that a missing version differs from 0: null leaves the element out,
  // while a version 0 is sent as "0".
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
  // Has to run before the lines below, which take the waiting time and the namespaces from the v
  // handed over here. The member pointer says which setting holds the address of this service.
  const QUrl direccion = DireccionServicioWeb(UsarWSDL, Direccion, &TValoresConfigurados::UrlServiciosEstructura, Ruta, v);
  auto cliente = std::make_shared<TClienteSOAP>();
  cliente->Direccion = direccion;
  cliente->TiempoEspera = v.TiempoEsperaRed;
  return TEnlaceEstructuras{std::move(cliente), TEspaciosEstructuras{v.EspacioServicioEstructuras,
                                                                     v.EspacioDatosEstructuras,
                                                                     v.EspacioEntidadesEstructuras}};
}

// For a body GetMenusWeb the answer must be called GetMenusWebResponse, and its child
// GetMenusWebResult is what comes back. Another answer name is raised as a communication error.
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
  // A missing result element is not an error here but an empty node, which LeerLista reads as no
  // items and TieneActualizaciones refuses. It is returned by value because r points into the
  // local respuesta.
  return r ? *r : TNodoSOAP();
}

TNodoSOAP LlamarEstructuras(const TEnlaceEstructuras& Enlace, const QString& Interfaz, const TNodoSOAP& Cuerpo) {
  // Cliente is dereferenced without a test, so the link must hold one, as those made by
  // EnlaceEstructuras do.
  return ResultadoOperacion(*Enlace.Cliente, InterfazRegistrada(Interfaz).Accion(Enlace.Espacios.Servicio, Cuerpo.Nombre),
                            Cuerpo);
}

std::shared_ptr<IServicioFicheros> ServicioFicherosSOAP(bool UsarWSDL, const QString& Direccion) {
  return std::make_shared<TServicioFicherosSOAP>(
      EnlaceEstructuras(UsarWSDL, Direccion, QStringLiteral("/ServicioFicheros.svc")));
}
