// The SOAP envelope as written and read, and the SOAP 1.2 request form.

#include <gtest/gtest.h>

#include "platform/net/ClienteSOAP.h"
#include "support/ServidorSOAPPrueba.h"

namespace {

// The body is pasted in as it stands, with no escaping, and may use the prefix e, which the
// envelope declares.
QByteArray Sobre12(const QByteArray& Cuerpo) {
  return "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body>" + Cuerpo +
         "</e:Body></e:Envelope>";
}

TEST(SobreSOAP, SoloSeEscribenLosElementosPuestosYEnSuOrden) {
  TNodoSOAP r{.Nombre = "Op", .Espacio = "urn:s"};
  TElementoSOAP<QString> vacio;
  // Assigning a value marks the element as given, even when it is 0. The one above is never
  // assigned, so A is left out of the envelope while B is written with 0.
  TElementoSOAP<int> cero = 0;
  TElementoSOAP<QList<int>> lista = QList<int>{3, 1};
  EscribirElemento(r, "A", "urn:d", vacio);
  EscribirElemento(r, "B", "urn:d", cero);
  // The last argument is the namespace of the items, which differs from that of C itself. The
  // items take the name int from their type and keep the list's order, 3 before 1.
  EscribirElemento(r, "C", "urn:d", lista, "urn:arr");
  EXPECT_EQ(ElementosXML(EscribirSobreSOAP(r, TVersionSOAP::Soap12)),
            (QStringList{"Envelope {http://www.w3.org/2003/05/soap-envelope}",
                         "Envelope/Body {http://www.w3.org/2003/05/soap-envelope}", "Envelope/Body/Op {urn:s}",
                         "Envelope/Body/Op/B {urn:d} = 0", "Envelope/Body/Op/C {urn:d}",
                         "Envelope/Body/Op/C/int {urn:arr} = 3", "Envelope/Body/Op/C/int {urn:arr} = 1"}));
}

TEST(SobreSOAP, UnFalloDeSoap12LlevaSuTexto) {
  try {
    LeerSobreSOAP(Sobre12("<e:Fault><e:Code><e:Value>e:Sender</e:Value></e:Code>"
                          "<e:Reason><e:Text xml:lang=\"es\">Sin permiso</e:Text></e:Reason></e:Fault>"));
    // Reached when no error was thrown, so an unnoticed fault fails the test.
    FAIL();
  } catch (const ErrorSOAP& e) {
    EXPECT_EQ(e.Clase(), "ErrorServicioSOAP");
    EXPECT_EQ(e.Mensaje(), "Sin permiso");
  }
}

TEST(SobreSOAP, UnNumeroMalEscritoNoSeLeeComoCero) {
  const TNodoSOAP r = LeerSobreSOAP(Sobre12("<R><N>12a</N><M i:nil=\"true\" "
                                            "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"/></R>"));
  TElementoSOAP<int> n;
  EXPECT_THROW(LeerElemento(r, "N", n), ErrorSOAP);
  TElementoSOAP<int> m;
  // M is present but marked nil, which leaves the element unspecified instead of giving it 0 or
  // raising an error.
  LeerElemento(r, "M", m);
  EXPECT_FALSE(m.Especificado());
}

TEST(SobreSOAP, UnaRespuestaDemasiadoHondaSeRechaza) {
  QByteArray hondo;
  for (int i = 0; i < 200; ++i) hondo += "<x>";
  EXPECT_THROW(LeerSobreSOAP(Sobre12("<R>" + hondo + "</R>")), ErrorSOAP);
}

TEST(ClienteSOAP, EnSoap12LaAccionVaEnElTipoDeContenido) {
  TServidorSOAPPrueba servidor;
  // The answer has to be in place before Llamar, which sends the request and returns the node
  // inside the reply's body.
  servidor.Responder(TRespuestaHTTP{.Estado = 200, .Tipo = "application/soap+xml", .Cuerpo = Sobre12("<OpResponse/>")});
  TClienteSOAP c;
  c.Direccion = QUrl(servidor.Direccion() + "/s");
  c.Version = TVersionSOAP::Soap12;
  EXPECT_EQ(c.Llamar("urn:s/Op", TNodoSOAP{.Nombre = "Op", .Espacio = "urn:s"}).Nombre, "OpResponse");
  const TPeticionHTTP p = servidor.Peticiones().value(0);
  // SOAP 1.2 carries the action as a parameter of the content type, where 1.1 uses a SOAPAction
  // header. The header names are looked up in lower case.
  EXPECT_EQ(p.Cabeceras.value("content-type"), "application/soap+xml; charset=utf-8; action=\"urn:s/Op\"");
  EXPECT_FALSE(p.Cabeceras.contains("soapaction"));
}

}  // namespace
