#include "statements/data/CatalogoDefiniciones.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The headings and lines of every kind in screen order: "@kind" opens a
// kind, "=caption" is a heading, "NUM|caption" a line, "NUM|caption|n" a
// line with breakdown button n and "NUM||oculta" a hidden line without a
// caption. Captions as the screen shows them, typos included.
const char* const kLineas = R"catalogo(
@14
=Activo
=A) ACTIVO NO CORRIENTE
2|I. Inmovilizado intangible|1
3|II. Inmovilizado material
4|III. Inversiones inmobiliarias
5|IV. Inversiones en empresas del grupo|2
6|V. Inversiones financieras a largo plazo|3
7|VI. Activos por impuesto diferido
19|VII. Deudores comerciales no corrientes
=B) ACTIVO CORRIENTE
9|I. Existencias
=II. Deudores comerciales y otros
11|1. Clientes por ventas y servicios
20|a) A largo plazo
21|b) A corto plazo
12|2. Accionistas por desembolsos exigidos
13|3. Otros deudores
14|III. Inversiones en empresas del grupo|4
15|IV. Inversiones financieras corto plazo|5
16|V. Periodificaciones a corto plazo
17|VI. Efectivo y otros activos líquidos
=Pasivo
=A) PATRIMONIO NETO
=A-1) Fondos propios
=I. Capital
104|1. Capital escriturado
105|2. Capital no exigido
106|II. Prima de emisión
107|III. Reservas
108|IV. Acciones y participaciones propias
109|V. Resultados de ejercicios anteriores
110|VI. Otras aportaciones de socios
111|VII. Resultado del ejercicio
112|VIII. Dividendo a cuenta
135|A-2) Ajustes en patrimonio neto
113|A-3) Subvenciones y donaciones
=B) PASIVO NO CORRIENTE
115|I. Provisiones a largo plazo
=II. Deudas a largo plazo
117|1. Deudas con entidades de crédito
118|2. Acreedores por arrendamiento financiero
119|3. Otras deudas a largo plazo
120|III. Deudas con empresas del grupo
121|IV. Pasivos por impuesto diferido
122|V. Periodificaciones a largo plazo
136|VI. Acreedores com. no corrientes
137|VII. Deuda con caract. especiales a l.p.
=C) PASIVO CORRIENTE
124|I. Provisiones a corto plazo
=II. Deudas a corto plazo
126|1. Deudas con entidades de crédito
127|2. Acreedores arrendamiento financiero
128|3. Otras deudas a corto plazo
129|III. Deudas con empresas del grupo
=IV. Acreedores comerciales
131|1. Proveedores
138|a) A largo plazo
139|b) A corto plazo
132|2. Otros acreedores
133|V. Periodificaciones a corto plazo
140|VI. Deuda con caract. especiales a c.p.
@13
1|1. Importe neto de la cifra de negocios
2|2. Variación de existencias
3|3. Trabajos realizados por la empresa para su activo
4|4. Aprovisionamientos
5|5. Otros ingresos de explotación|1
6|6. Gastos de personal|2
7|7. Otros gastos de explotación
8|8. Amortización de inmovilizado
9|9. Imputación de subvenciones de inmovilizado
10|10. Excesos de provisiones
11|11. Deterioro y resultado por enajenación del inmovilizado|3
22|12. Otros resultados
=13. Ingresos financieros
23|a) Imputación de subvenciones y legados financieros
13|b) Otros ingresos financieros|4
14|14. Gastos financieros|5
15|15. Variaciones de valor razonable en inst. financieros
16|16. Diferencias de cambio
17|17. Deterioro y resultado por enajenación de inst. financieros|6
=18. Otros ingresos y gastos de carácter financiero
27|a) Incorporación al activo de gastos financieros
25|b) Ingresos derivados de convenios de acreedores
26|c) Resto de ingresos y gastos
20|19. Impuestos sobre beneficios
@23
1|Capital escriturado
2|Capital (no exigido)
3|Prima emisión
4|Reservas
5|Acciones en patrim.
6|Resultado Ej. anterior
7|Otras aport. socios
8|Resultado ejercicio
9|Dividendo a cuenta
11|Ajustes camb. valor
12|Subvencion recibidas
@16
=Activo
=A) ACTIVO NO CORRIENTE
2|I. Inmovilizado intangible|1
3|II. Inmovilizado material
4|III. Inversiones inmobiliarias
5|IV. Inversiones en empresas del grupo|2
6|V. Inversiones financieras a largo plazo|3
7|VI. Activos por impuesto diferido
20|VII. Deudores comerciales no corrientes
=B) ACTIVO CORRIENTE
9|I. Activos no corrientes para la venta
10|II. Existencias
=III. Deudores comerciales y otros
12|1. Clientes por ventas y servicios
21|a) A largo plazo
22|b) A corto plazo
13|2. Accionistas por desembolsos exigidos
14|3. Otros deudores
15|IV. Inversiones en empresas del grupo|4
16|V. Inversiones financieras corto plazo|5
17|VI. Periodificaciones a corto plazo
18|VII. Efectivo y otros activos líquidos
=Pasivo
=A) PATRIMONIO NETO
=A-1) Fondos propios
=I. Capital
104|1. Capital escriturado
105|2. Capital no exigido
106|II. Prima de emisión
107|III. Reservas
108|IV. Acciones y participaciones propias
109|V. Resultados de ejercicios anteriores
110|VI. Otras aportaciones de socios
111|VII. Resultado del ejercicio
112|VIII. Dividendo a cuenta
113|IX. Otros instrumentos de patrimonio
114|A-2) Ajustes por cambios de valor
115|A-3) Subvenciones y donaciones
=B) PASIVO NO CORRIENTE
117|I. Provisiones a largo plazo
=II. Deudas a largo plazo
119|1. Deudas con entidades de crédito
120|2. Acreedores por arrendamiento financiero
121|3. Otras deudas a largo plazo
122|III. Deudas con empresas del grupo
123|IV. Pasivos por impuesto diferido
124|V. Periodificaciones a largo plazo
138|VI. Acreedores com. no corrientes
139|VII. Deuda con caract. especiales a l.p.
=C) PASIVO CORRIENTE
126|I. Pasivos vinc. con act. no corrientes
127|II. Provisiones a corto plazo
=III. Deudas a corto plazo
129|1. Deudas con entidades de crédito
130|2. Acreedores arrendamiento financiero
131|3. Otras deudas a corto plazo
132|IV. Deudas con empresas del grupo
=V. Acreedores comerciales
134|1. Proveedores
140|a) A largo plazo
141|b) A corto plazo
135|2. Otros acreedores
136|VI. Periodificaciones a corto plazo
142|VII. Deuda con caract. especiales a c.p.
@15
1|1. Importe neto de la cifra de negocios
2|2. Variación de existencias
3|3. Trabajos realizados por la empresa para su activo
4|4. Aprovisionamientos
5|5. Otros ingresos de explotación|1
6|6. Gastos de personal|2
7|7. Otros gastos de explotación
8|8. Amortización de inmovilizado
9|9. Imputación de subvenciones de inmovilizado
10|10. Excesos de provisiones
11|11. Deterioro y resultado por enajenación del inmovilizado|3
23|12. Diferencia negativa de combinaciones de negocio
22|13. Otros resultados
=14. Ingresos financieros
24|a) Imputación de subvenciones y legados financieros
13|b) Otros ingresos financieros|4
14|15. Gastos financieros|5
15|16. Variaciones de valor razonable en inst. financieros
16|17. Diferencias de cambio
17|18. Deterioro y resultado por enajenación de inst. financieros|6
=19. Otros ingresos y gastos de carácter financiero
26|a) Incorporación al activo de gastos financieros
27|b) Ingresos derivados de convenios de acreedores
28|c) Resto de ingresos y gastos
20|20. Impuestos sobre beneficios
@21
59100|A) RESULTADO DE LA CUENTA DE PÉRDIDAS Y GANANCIAS
=INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
50010|I. Por valoración de instrumentos financieros
50020|II. Por coberturas de flujos de efectivo
50030|III. Subvenciones, donaciones y legados recibidos
50040|IV. Por ganancias y pérdidas actuariales y otros ajustes
50050|V. Por activos no corrientes y pasivos vinculados, mantenidos para la venta
50060|VI. Diferencias de conversión
50070|VII. Efecto positivo
=B) TOTAL INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
=TRANSFERENCIAS A LA CUENTA DE PÉRDIDAS Y GANANCIAS
50080|VIII. Por valoración de instrumentos financieros
50090|IX. Por coberturas de flujos de efectivo
50100|X. Subvenciones, donaciones y legados recibidos
50110|XI. Por activos no corrientes y pasivos vinculados, mantenidos para la venta
50120|XII. Diferencias de conversión
50130|XIII. Efecto positivo
=C) TOTAL TRANSFERENCIAS A LA CUENTA DE PERDIDAS Y GANANCIAS
@22
1|Capital escriturado
2|Capital (no exigido)
3|Prima emisión
4|Reservas
5|Acciones en patrim.
6|Resultado Ej. anterior
7|Otras aport. socios
8|Resultado ejercicio
9|Dividendo a cuenta
10|Otros inst. patrimonio
11|Ajustes camb. valor
12|Subvencion recibidas
@17
=Activo
=A) ACTIVO NO CORRIENTE
=I. Inmovilizado intangible
3|1. Desarrollo
4|2. Concesiones
5|3. Patentes, licencias, marcas y similares
6|4. Fondo de comercio
7|5. Aplicaciones informáticas
8|6. Investigación
75|7. Propiedad intelectual
76|8. Derechos emisión gases ef. invernadero
62|9. Otro inmovilizado intangible
=II. Inmovilizado material
10|1. Terrenos y construcciones
11|2. Instalaciones técnicas y otro i. material
12|3. Inmovilizado en curso y anticipos
=III. Inversiones inmobiliarias
14|1. Terrenos
15|2. Construcciones
=IV. Inversiones en empresas del grupo
17|1. Instrumentos de patrimonio
18|2. Créditos a empresas
19|3. Valores representativos de deuda
20|4. Derivados
21|5. Otros activos financieros
63|6. Otras inversiones
=V. Inversiones financieras a largo plazo
23|1. Instrumentos de patrimonio
24|2. Créditos a terceros
25|3. Valores representativos de deuda
26|4. Derivados
27|5. Otros activos financieros
64|6. Otras inversiones
28|VI. Activos por impuesto diferido
65|VII. Deudas comerciales no corrientes
=B) ACTIVO CORRIENTE
30|I. Activos no corrientes para la venta
=II. Existencias
32|1. Comerciales
33|2. Materias primas y otros aprovisionam.
34|3. Productos en curso
66|a) De ciclo largo de producción
67|b) De ciclo corto de producción
35|4. Productos terminados
68|a) De ciclo largo de producción
69|b) De ciclo corto de producción
36|5. Subproductos, residuos y m. recuperados
37|6. Anticipos a proveedores
=III. Deudores comerciales y otros
39|1. Clientes por ventas y servicios
70|a) Clientes a largo plazo
71|b) Clientes a corto plazo
40|2. Clientes, empresas del grupo y asociadas
41|3. Deudores varios
42|4. Personal
43|5. Activos por impuesto corriente
44|6. Otros créditos con las adm. públicas
45|7. Accionistas por desembolsos exigidos
=IV. Inversiones en empresas del grupo
47|1. Instrumentos de patrimonio
48|2. Créditos a empresas
49|3. Valores representativos de deuda
50|4. Derivados
51|5. Otros activos financieros
72|6. Otras inversiones
=V. Inversiones financieras a corto plazo
53|1. Instrumentos de patrimonio
54|2. Créditos a empresas
55|3. Valores representativos de deuda
56|4. Derivados
57|5. Otros activos financieros
73|6. Otras inversiones
58|VI. Periodificaciones a corto plazo
=VII. Efectivo y otros activos líquidos
60|1. Tesorería
61|2. Otros activos líquidos equivalentes
=Pasivo
=A) PATRIMONIO NETO
=A-1) Fondos propios
=I. Capital
104|1. Capital escriturado
105|2. Capital no exigido
106|II. Prima de emisión
=III. Reservas
108|1. Legal y estatutarias
109|2. Otras reservas
165|3. Reserva de revalorización
110|IV. Acciones y participaciones propias
=V. Resultados de ejercicios anteriores
112|1. Remanente
113|2. Resultados negativos ejercicios anteriores
114|VI. Otras aportaciones de socios
115|VII. Resultado del ejercicio
116|VIII. Dividendo a cuenta
117|IX. Otros instrumentos de patrimonio
=A-2) Ajustes por cambios de valor
119|I. Activos fin. disponibles para venta
120|II. Operaciones de cobertura
157|III. Activos no corrientes y p. vinc.
158|IV. Diferencia de convensión
121|V. Otros
122|A-3) Subvenciones y donaciones
=B) PASIVO NO CORRIENTE
=I. Provisiones a largo plazo
125|1. Obligaciones por prestaciones al personal
126|2. Actuaciones medioambientales
127|3. Provisiones por reestructuración
128|4. Otras provisiones
=II. Deudas a largo plazo
130|1. Obligaciones y otros valores negociables
131|2. Deudas con entidades de crédito
132|3. Acreedores por arrendamiento financiero
133|4. Derivados
134|5. Otros pasivos financieros
135|III. Deudas con empresas del grupo
136|IV. Pasivos por impuesto diferido
137|V. Periodificaciones a largo plazo
159|VI. Acreedores comerc. no corrientes
160|VII. Deuda características espec. l.p.
=C) PASIVO CORRIENTE
139|I. Pasivos vinc. con act. no corrientes
=II. Provisiones a corto plazo
166|1. Provisiones gases efecto invernadero
167|2. Otras provisiones
=III. Deudas a corto plazo
142|1. Obligaciones y otros valores negociables
143|2. Deudas con entidades de crédito
144|3. Acreedores por arrendamiento financiero
145|4. Derivados
146|5. Otros pasivos financieros
147|IV. Deudas con empresas del grupo
=V. Acreedores comerciales
149|1. Proveedores
161|a) Proveedores a largo plazo
162|b) Proveedores a corto plazo
150|2. Prov., empresas del grupo y asociadas
151|3. Acreedores varios
152|4. Personal (remuneraciones pendientes)
153|5. Pasivos por impuesto corriente
154|6. Otras deudas con las admin. públicas
155|7. Anticipos de clientes
156|VI. Periodificaciones a corto plazo
163|VII. Deuda con caracteríscas esp. c.p.
140||oculta
@18
=A) OPERACIONES CONTINUADAS
=1. Importe neto de la cifra de negocios
3|a) Ventas
4|b) Prestación de servicios
82|c) Ingresos de carácter financiero Sociedades Holding
5|2. Variación de existencias
6|3. Trabajos realizados por la empresa
=4. Aprovisionamientos
8|a) Consumo de mercaderías
9|b) Consumo de materias primas
10|c) Trabajos realizados por otras empresas
11|d) Deterioro de mercaderías, materias primas
=5. Otros ingresos de explotación
13|a) Ingresos accesorios y otros de gestión corriente|1
14|b) Subvenciones de explotación
=6. Gastos de personal
16|a) Sueldos, salarios y asimilados|2
17|b) Cargas sociales|3
18|c) Provisiones
=7. Otros gastos de explotación
20|a) Servicios exteriores
21|b) Tributos
22|c) Pérdidas, deterioro y variación de provisiones
23|d) Otros gastos de gestión corriente
83|e) Gastos por emisión de gases efecto invernadero
24|8. Amortización de inmovilizado
25|9. Imputación de subvenciones de inmovilizado
26|10. Excesos de provisiones
=11. Deterioro y resultado por enajenaciones del inmovilizado
28|a) Deterioros y pérdidas|4
29|b) Resultados por enajenaciones y otras|5
84|c) Deterioro y resultados por enajenación inmovilizado
56|12. Diferencia negativa combinaciones de negocio
30|13. Otros resultados
=A1) RESULTADO DE EXPLOTACION
=14. Ingresos financieros
=a) De participaciones en instrumentos de patrimonio
34|a1) En emprasas del grupo y asociadas
35|a2) En terceros
=b) De valorores negociables y otros instrumentos financieros
37|b1) De empresas del grupo y asociadas
38|b2) En terceros
57|c) Imputación de subvenciones
=15. Gastos financieros
40|a) Por deudas con empresas del grupo y asociadas
41|b) Por deudas con terceros
42|c) Por actualización de provisiones
=16. Variación de valor razonable en instrumentos financieros
44|a) Cartera de negociación y otros
45|b) Imputación al resultado del ejercicio
46|17. Diferencias de cambio
=18. Deterioro y resultado por enajenaciones de instrumentos financieros
48|a) Deterioros y pérdidas|6
49|b) Resultados por enajenaciones y otras|7
=19. Otros ingresos y gastos de carácter financiero
59|a) Incorporación al activo de los gastos financieros
60|b) Ingresos financieros derivados convenios acreedores
61|c) Resto de ingresos y gastos
=A2) RESULTADO FINANCIERO
=A3) RESULTADO ANTES DE IMPUESTOS
52|20. Impuestos sobre beneficios
=A4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS
=B) OPERACIONES INTERRUMPIDAS
55|21. Resultado del ejercicio oper. interrumpidas
=A5) RESULTADO DEL EJERCICIO
@19
59100|A) RESULTADO DE LA CUENTA DE PÉRDIDAS Y GANANCIAS
=INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
=I. Por valoración de instrumentos financieros
50011|1. Activos financieros disponibles para la venta
50012|2. Otros ingresos/gastos
50020|II. Por coberturas de flujos de efectivo
50030|III. Subvenciones, donaciones y legados recibidos
50040|IV. Por ganancias y pérdidas actuariales y otros ajustes
50050|V. Por activos no corrientes y pasivos vinculados, mantenidos para la venta
50060|VI. Diferencias de conversión
50070|VII. Efecto positivo
=B) TOTAL INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
=TRANSFERENCIAS A LA CUENTA DE PÉRDIDAS Y GANANCIAS
=VIII. Por valoración de instrumentos financieros
50081|1. Activos financieros disponibles para la venta
50082|2. Otros ingresos/gastos
50090|IX. Por coberturas de flujos de efectivo
50100|X. Subvenciones, donaciones y legados recibidos
50110|XI. Por activos no corrientes y pasivos vinculados, mantenidos para la venta
50120|XII. Diferencias de conversión
50130|XIII. Efecto positivo
=C) TOTAL TRANSFERENCIAS A LA CUENTA DE PERDIDAS Y GANANCIAS
@20
1|Capital escriturado
2|Capital (no exigido)
3|Prima emisión
4|Reservas
5|Acciones en patrim.
6|Resultado Ej. anterior
7|Otras aport. socios
8|Resultado ejercicio
9|Dividendo a cuenta
10|Otros inst. patrimonio
11|Ajustes camb. valor
12|Subvencion recibidas
@50
=1. Consumo de mercaderías
=a) Compras, netas de devoluciones y cualquier descuento:
3|- Nacionales
4|- Adquisiciones intracomunitarias
5|- Importaciones
6|b) Variación de existencias
=2. Consumo materias primas y otras materias consumibles
=a) Compras, netas de devoluciones y cualquier descuento:
9|- Nacionales
10|- Adquisiciones intracomunitarias
11|- Importaciones
12|b) Variación de existencias
=3. Cargas sociales
14|a) Seguridad social a cargo de la empresa
15|b) Aportaciones y dotaciones para pensiones
16|c) Otras cargas sociales
=4. Otros gastos de explotación
18|a) Pérdidas y deterioro de operaciones comerciales
19|b) Resto de gastos de explotación
20|5. Venta de bienes y prestación de servicios por permuta
21|6. Resultados originados fuera de la actividad normal
@24
=Activo
=A) ACTIVO NO CORRIENTE
2|I. Inmovilizado intangible
3|II. Inmovilizado material
4|III. Inversiones inmobiliarias
=IV. Inversiones en empresas del grupo
6|1. Créditos a largo plazo con socios
7|2. Otras inversiones
8|V. Inversiones financieras a largo plazo
9|VI. Activos por impuesto diferido
=B) ACTIVO CORRIENTE
11|I. Activos no corrientes mantenidos
12|II. Existencias
=III. Deudores comerciales y otros
14|1. Clientes por ventas y servicios
15|2. Socios por desembolsos exigidos
16|3. Socios deudores
17|4. Otros deudores
=IV. Inversiones en empresas del grupo
19|1. Créditos a corto plazo con socios
20|2. Otras inversiones
21|V. Inversiones financieras corto plazo
22|VI. Periodificaciones a corto plazo
23|VII. Efectivo y otros activos líquidos
=Pasivo
=A) PATRIMONIO NETO
=A-1) Fondos propios
=I. Capital
104|1. Capital cooperativo suscrito
105|2. (Capital cooperativo no exigido)
=II. Reservas
107|1. Fondo de Reserva Obligatorio
108|2. Fondo de Reembolso o Actualización
109|3. Fondo de Reserva Voluntario
110|4. Otras reservas
111|III. Resultado ejercicios anteriores
112|IV. Otras aportaciones de socios
113|V. Resultado de la cooperativa
114|VI. Retorno y remuneración discrec.
115|VII. Fondos capitalizados
116|VIII. Otros instrumentos patrimonio
117|A-2) Ajustes por cambios de valor
118|A-3) Subvenciones y donaciones
=B) PASIVO NO CORRIENTE
120|I. Fondo Educación. Formación y Pro.
=II. Deudas con características especiales
122|1. "Capital" reembolsable exigible
123|2. Fondos especiales pasivos
124|3. Acreedores por fondos capitalizados
125|III. Provisiones a largo plazo
=IV. Deudas a largo plazo
127|1. Deudas con entidades de crédito
128|2. Acreedores por arrendamiento financiero
129|3. Otras deudas a largo plazo
=V. Deudas con empresas del grupo
131|1. Deudas con empresas del grupo
132|2. Deudas con empresas asociadas
133|3. Deudas con socios
134|VI. Pasivos por impuesto diferido
135|VII. Periodificaciones a largo plazo
=C) PASIVO CORRIENTE
137|I. Fondo Educación, Formación y Pro.
=II. Deudas con características especiales
139|1. "Capital" reembolsable exigible
140|2. Fondos especiales pasivos
141|3. Acreedores por fondos capitalizados
142|III. Pasivos mantenidos para venta
143|IV. Provisiones a corto plazo
=V. Deudas a corto plazo
145|1. Deudas con entidades de crédito
146|2. Acreedores arrendamiento financiero
147|3. Otras deudas a corto plazo
=VI. Deudas con empresas del grupo
149|1. Deudas con empresas del grupo
150|2. Deudas con empresas asociadas
151|3. Deudas con socios
=VII. Acreedores comerciales
153|1. Socios proveedores
154|2. Proveedores
155|3. Otros acreedores
156|VIII. Periodificaciones a corto plazo
@25
1|1. Importe neto de la cifra de negocios
2|2. Variación de existencias
3|3. Trabajos realizados por la cooperativa
=4. Aprovisionamientos
5|a) Consumos de existencias de socios
6|b) Otros aprovisionamientos
=5. Otros ingresos de explotación
8|a) Ingresos por operaciones con socios
9|b) Otros ingresos
=6. Gastos de personal
11|a) Servicios de trabajos de socios
12|b) Otros gastos de personal
13|7. Otros gastos de explotación
14|8. Amortización de inmovilizado
15|9. Imputación de subvenciones de inmovilizado
16|10. Excesos de provisiones
17|11. Deterioro y resultado por enajenación del inmovilizado
=12. Fondo de Educación Formación y Promoción
19|a) Dotación
20|b) Subvenciones, donaciones y ayudas y sanciones
=13. Ingresos financieros
23|a) De socios
24|b) Otros ingresos financieros
=14. Gastos financieros
26|a) Intereses y retorno al capital social y otras deudas
27|b) Otros gastos financieros
28|15. Variación de valor razonable en instrumentos financieros
29|16. Diferencias de cambio
30|17. Deterioro y resultado por enajenación de inst. financieros
33|18. Impuestos sobre beneficios
@26
1|A) RESULTADO DE LA CUENTA DE PÉRDIDAS Y GANANCIAS
=INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
2|I. Por valoración de instrumentos financieros
3|II. Por coberturas de flujos de efectivo
4|III. Subvenciones, donaciones y legados recibidos
5|IV. Por ganancias y pérdidas actuariales y otros ajustes
6|V. Efecto impositivo
=B) TOTAL INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
=TRANSFERENCIAS A LA CUENTA DE PÉRDIDAS Y GANANCIAS
8|VI. Por valoración de instrumentos financieros
9|VII. Por coberturas de flujos de efectivo
10|VIII. Subvenciones, donaciones y legados recibidos
11|IX. Efecto impositivo
=C) TOTAL TRANSFERENCIAS A LA CUENTA DE PERDIDAS Y GANANCIAS
@27
1|Capital suscrito
2|Capital (no exigido)
3|Reservas
4|Resultado Ej. anterior
5|Otras aport. socios
6|Resultado ejercicio
7|Ret. y rem. a cuenta
8|Fondos cap.
9|Otros inst. patrimonio
10|Ajustes camb. valor
11|Subvencion recibidas
@28
=Activo
=A) ACTIVO NO CORRIENTE
2|I. Inmovilizado intangible
3|II. Inmovilizado material
4|III. Inversiones inmobiliarias
=IV. Inversiones en empresas del grupo
6|1. Créditos a largo plazo con socios
7|2. Otras inversiones
8|V. Inversiones financieras a largo plazo
9|VI. Activos por impuesto diferido
=B) ACTIVO CORRIENTE
11|I. Existencias
=II. Deudores comerciales y otros
13|1. Clientes por ventas y servicios
14|2. Socios por desembolsos exigidos
15|3. Socios deudores
16|4. Otros deudores
=III. Inversiones en empresas del grupo
18|1. Créditos a corto plazo con socios
19|2. Otras inversiones
20|IV. Inversiones financieras corto plazo
21|V. Periodificaciones a corto plazo
22|VI. Efectivo y otros activos líquidos
=Pasivo
=A) PATRIMONIO NETO
=A-1) Fondos propios
=I. Capital
104|1. Capital escriturado
105|2. (Capital cooperativo no exigido)
=II. Reservas
107|1. Fondo de Reserva Obligatorio
108|2. Fondo de Reembolso o Actualización
109|3. Fondo de Reserva Voluntario
110|4. Otras reservas
111|III. Resultado ejercicios anteriores
112|IV. Otras aportaciones de socios
113|V. Resultados la cooperativa
114|VI. Retorno y remuneración discrec.
115|VII. Fondos capitalizados
116|VIII. Otros instrumentos patrimonio
117|A-2) Subvenciones y donaciones
=B) PASIVO NO CORRIENTE
119|I. Fondo Educación, Formación y Pro.
=II. Deudas con características especiales
121|1. "Capital" reembolsable exigible
122|2. Fondos especiales pasivos
123|3. Acreedores por fondos a largo plazo
124|III. Provisiones a largo plazo
=IV. Deudas a largo plazo
126|1. Deudas con entidades de crédito
127|2. Acreedores arrendamiento financiero
128|3. Otras deudas a largo plazo
=V. Deudas con empresas del grupo
130|1. Deudas con empresas del grupo
131|2. Deudas con empresas asociadas
132|3. Deudas con socios
133|VI. Pasivos por impuesto diferido
134|VII. Periodificaciones a largo plazo
=C) PASIVO CORRIENTE
136|I. Fondo Educación, Formación y Pro.
=II. Deudas con características especiales
138|1. "Capital" reembolsable exigible
139|2. Fondos especiales pasivos
140|3. Acreedores por fondos capitalizados
141|III. Pasivos mantenidos para venta
142|IV. Provisiones a corto plazo
=V. Deudas a corto plazo
144|1. Deudas con entidades de crédito
145|2. Acreedores por arrendamiento financiero
146|3. Otras deudas a corto plazo
=VI. Deudas con empresas del grupo
148|1. Deudas con empresas del grupo
149|2. Deudas con empresas asociadas
150|3. Deudas con socios
=VII. Acreedores y otras cuentas a pagar
152|1. Socios y proveedores
153|2. Proveedores
154|3. Otros acreedores
155|VIII. Periodificaciones a corto plazo
@29
1|1. Importe neto de la cifra de negocios
2|2. Variación de existencias
3|3. Trabajos realizados por la cooperativa
=4. Aprovisionamientos
5|a) Consumos de existencias de socios
6|b) Otros aprovisionamientos
=5. Otros ingresos de explotación
8|a) Ingresos por operaciones con socios
9|b) Otros ingresos
=6. Gastos de personal
11|a) Servicios de trabajo de socios
12|b) Otros gastos de personal
13|7. Otros gastos de explotación
14|8. Amortización de inmovilizado
15|9. Imputación de subvenciones de inmovilizado
16|10. Excesos de provisiones
17|11. Deterioro y resultado por enajenación del inmovilizado
=12. Fondo Educación, Formación y Promoción
19|a) Dotación
20|b) Subvenciones, donaciones y ayudas y sanciones
=13. Ingresos financieros
23|a) De socios
24|b) Otros ingresos financieros
=14. Gastos financieros
26|a) Intereses y retorno al capital social y otras deudas
27|b) Otros gastos financieros
28|15. Variaciones de valor razonable en inst. financieros
29|16. Diferencias de cambio
30|17. Deterioro y resultado por enajenación de inst. financieros
33|18. Impuestos sobre beneficios
@30
1|Capital cooperativo
2|Capital (no exigido)
3|Reservas
4|Resultado Ej. anterior
5|Otras aport. socios
6|Resultado ejercicio
7|Retornos y remunera.
8|Fondos capitaliza.
9|Otros instrum.
10|Subvencion recibidas
@31
=Activo
=A) ACTIVO NO CORRIENTE
=I. Inmovilizado intangible
3|1. Desarrollo
4|2. Concesiones
5|3. Patentes, licencias, marcas y similares
6|4. Fondo de comercio
7|5. Aplicaciones informáticas
8|6. Otro inmovilizado intangible
=II. Inmovilizado material
10|1. Terrenos y construcciones
11|2. Instalaciones técnicas y otro i. material
12|3. Inmovilizado en curso y anticipos
=III. Inversiones inmobiliarias
14|1. Terrenos
15|2. Construcciones
=IV. Inversiones en empresas del grupo
17|1. Instrumentos de patrimonio
=2. Créditos a empresas
19|a) Del grupo
20|b) Asociadas
21|3. Valores representativos de deuda
22|4. Derivados
23|5. Otros activos financieros
24|6. Créditos a socios
=V. Inversiones financieras a largo plazo
26|1. Instrumentos de patrimonio
27|2. Créditos a terceros
28|3. Valores representativos de deuda
29|4. Derivados
30|5. Otros activos financieros
31|VI. Activos por impuesto diferido
=B) ACTIVO CORRIENTE
33|I. Activos no corrientes para la venta
=II. Existencias
35|1. Comerciales
36|2. Materias primas y otros aprovisionam.
37|3. Productos en curso
38|4. Productos terminados
39|5. Subproductos, residuos y m. recuperados
40|6. Anticipos a proveedores
=III. Deudores comerciales y otros
42|1. Clientes por ventas y servicios
=2. Clientes, empresas del grupo y asociadas
44|a) Empresas del grupo
45|b) Empresas asociadas
46|c) Socios deudores
47|3. Deudores varios
48|4. Personal
49|5. Activos por impuesto corriente
50|6. Otros créditos con las adm. públicas
51|7. Accionistas por desembolsos exigidos
=IV. Inversiones en empresas del grupo
53|1. Instrumentos de patrimonio
=2. Créditos a empresas
55|a) Empresas del grupo
56|b) Empresas asociadas
57|3. Valores representativos de deuda
58|4. Derivados
59|5. Otros activos financieros
60|6. Créditos a socios
=V. Inversiones financieras a corto plazo
62|1. Instrumentos de patrimonio
63|2. Créditos a empresas
64|3. Valores representativos de deuda
65|4. Derivados
66|5. Otros activos financieros
67|VI. Periodificaciones a corto plazo
=VII. Efectivo y otros activos líquidos
69|1. Tesorería
70|2. Otros activos líquidos equivalentes
=Pasivo
=A) PATRIMONIO NETO
=A-1) Fondos propios
=I. Capital
104|1. Capital cooperativo suscrito
105|2. (Capital cooperativo no exigido)
=II. Reservas
107|1. Fondo de Reserva Obligatorio
108|2. Fondo de Reembolso o Actualización
109|3. Fondo de Reserva Voluntario
110|4. Reservas estatutarias
111|5. Otras reservas
=III. Resultados de ejercicios anteriores
113|1. Remanente
114|2. Resultados negativos ejercicios anteriores
115|IV. Otras aportaciones de socios
116|V. Resultado de la cooperativa
117|VI. Retorno coop. y remun. a cta
118|VII. Fondos capitalizados
119|VIII. Otros instrumentos de patrimonio
=A-2) Ajustes por cambios de valor
121|I. Activos fin. disponibles para venta
122|II. Operaciones de cobertura
123|III. Otros
124|A-3) Subvenciones y donaciones
=B) PASIVO NO CORRIENTE
126|I. Fondo Educación, Formación y Prom.
=II. Deudas a largo plazo
128|1. "Capital" reembolsable exigible
129|2. Fondos especiales pasivos
130|3. Acreedores por fondos capitalizados
=III. Provisiones a largo plazo
132|1. Obligaciones por prestaciones al personal
133|2. Actuaciones medioambientales
134|3. Provisiones por reestructuración
135|4. Otras provisiones
=IV. Deudas a largo plazo
137|1. Obligaciones y otros valores negociables
138|2. Deudas con entidades de crédito
139|3. Acreedores por arrendamiento financiero
140|4. Derivados
141|5. Otros pasivos financieros
=V. Deudas con empresas del grupo
143|1. Deudas con empresas del grupo
144|2. Deudas con empresas asociadas
145|3. Deudas con socios
146|VI. Pasivos por impuesto diferido
147|VII. Periodificaciones a largo plazo
=C) PASIVO CORRIENTE
149|I. Fondo Educación, Formación y Prom.
=II. Deudas a corto plazo
151|1. "Capital" reembolsable exigible
152|2. Fondos especiales pasivos
153|3. Acreedores por fondos capitalizados
154|III. Pasivos vinc. con act. no corrientes
155|IV. Provisiones a corto plazo
=V. Deudas a corto plazo
157|1. Obligaciones y otros valores negociables
158|2. Deudas con entidades de crédito
159|3. Acreedores por fondos capitalizados
160|4. Derivados
161|5. Otros pasivos financieros
=VI. Deudas con empresas del grupo
163|1. Deudas con empresas del grupo
164|2. Deudas con empresas asociadas
165|3. Deudas con socios
=VII. Acreedores comerciales
167|1. Proveedores
=2. Prov., emp. del grupo, asociadas y socios
169|a) Socios proveedores
170|b) Proveedores, emp. del grupo y aso.
171|3. Acreedores varios
172|4. Personal (remuneraciones pendientes)
173|5. Pasivos por impuesto corriente
174|6. Otras deudas con las admin. públicas
175|7. Anticipos de clientes
176|VIII. Periodificaciones a corto plazo
@32
=A) OPERACIONES CONTINUADAS
=1. Importe neto de la cifra de negocios
2|a) Ventas
3|b) Prestación de servicios
4|2. Variación de existencias
5|3. Trabajos realizados por la cooperativa
=4. Aprovisionamientos
7|a) Consumo de mercaderías
8|b) Consumo de materias primas
9|c) Consumos de existencias de socios
10|d) Trabajos realizados por otras empresas
11|e) Deterioro de mercaderías, materias primas y otros
=5. Otros ingresos de explotación
13|a) Ingresos accesorios y otros de gestión corriente
14|b) Subvenciones de explotación
15|c) Ingresos por operaciones con socios
=6. Gastos de personal
17|a) Sueldos, salarios y asimilados
18|b) Servicios de trabajo de socios
19|c) Cargas sociales
20|d) Provisiones
=7. Otros gastos de explotación
22|a) Servicios exteriores
23|b) Tributos
24|c) Pérdidas, deterioro y variación de provisiones
25|d) Otros gastos de gestión corriente
26|8. Amortización de inmovilizado
27|9. Imputación de subvenciones de inmovilizado
28|10. Excesos de provisiones
=11. Deterioro y resultado por enajenaciones del inmovilizado
30|a) Deterioros y pérdidas
31|b) Resultados por enajenaciones y otras
=12. Fondo de Educación, Formación y Promoción
33|a) Dotación
34|b) Subvenciones, donaciones y ayudas y sanciones
=A1) RESULTADO DE EXPLOTACION
=13. Ingresos financieros
=a) De participaciones en instrumentos de patrimonio
38|a 1) En empresas del grupo y asociadas
39|a 2) En terceros
=b) De valorores negociables y otros instrumentos financieros
41|b 1) De empresas del grupo y asociadas
42|b 2) De terceros
43|b 3) De socios
=14. Gastos financieros
45|a) Por deudas con empresas del grupo y asociadas
46|b) Por deudas con terceros
47|c) Por actualización de provisiones
48|d) Intereses y retorno al capital social y otras deudas
=15. Variación de valor razonable en instrumentos financieros
50|a) Cartera de negociación y otros
51|b) Imputación al resultado del ejercicio
52|16. Diferencias de cambio
=17. Deterioro y resultado por enajenaciones de instrumentos financieros
54|a) Deterioros y pérdidas
55|b) Resultados por enajenaciones y otras
=A2) RESULTADO FINANCIERO
=A3) RESULTADO ANTES DE IMPUESTOS
58|18. Impuestos sobre beneficios
=A4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS
=B) OPERACIONES INTERRUMPIDAS
60|19. Resultado del ejercicio oper. interrumpidas
=A5) RESULTADO DEL EJERCICIO
@33
1|A) RESULTADO DE LA CUENTA DE PÉRDIDAS Y GANANCIAS
=INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
=I. Por valoración de instrumentos financieros
3|1. Activos financieros disponibles para la venta
4|2. Otros ingresos/gastos
5|II. Por coberturas de flujos de efectivo
6|III. Subvenciones, donaciones y legados recibidos
7|IV. Por ganancias y pérdidas actuariales y otros ajustes
8|V. Efecto impositivo
=B) TOTAL INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE EN EL PATRIMONIO NETO
=TRANSFERENCIAS A LA CUENTA DE PÉRDIDAS Y GANANCIAS
=VI. Por valoración de instrumentos financieros
11|1. Activos financieros disponibles para la venta
12|2. Otros ingresos/gastos
13|VII. Por coberturas de flujos de efectivo
14|VIII. Subvenciones, donaciones y legados recibidos
15|IX. Efecto impositivo
=C) TOTAL TRANSFERENCIAS A LA CUENTA DE PERDIDAS Y GANANCIAS
@34
1|Capital suscrito
2|Capital (no exigido)
3|Reservas
4|Resultado Ej. anterior
5|Otras aport. socios
6|Resultado ejercicio
7|Ret. y rem. a cuenta
8|Fondos cap.
9|Otros inst. patrimonio
10|Ajustes camb. valor
11|Subvencion recibidas
)catalogo";

struct TDesgloseFuente {
  QList<int> Tipos;
  int Tag;
  // The line beside the button, per kind of Tipos.
  QList<int> Junto;
  const char* Titulo;
  // "NUM|caption" lines, "=caption" headings, ">" in front of an indented
  // line, separated by ";"; "+k" in front of a line kind k alone has.
  const char* Lineas;
};

const TDesgloseFuente kDesgloses[] = {
    {{14, 16}, 1, {2, 2}, "Inmovilizado intangible", "30|Fondo de comercio;31|Resto"},
    {{14, 16}, 2, {5, 5}, "Inversiones en empresas del grupo a largo plazo", "32|Instrumentos de patrimonio;33|Resto"},
    {{14, 16}, 3, {6, 6}, "Inversiones financieras a largo plazo", "34|Instrumentos de patrimonio;35|Resto"},
    {{14, 16}, 4, {14, 15}, "Inversiones en empresas del grupo a corto plazo",
     "36|Instrumentos de patrimonio;37|Resto"},
    {{14, 16}, 5, {15, 16}, "Inversiones financieras a corto plazo", "38|Instrumentos de patrimonio;39|Resto"},
    {{13, 15}, 1, {5, 5}, "Otros ingresos de explotación",
     "=Ingresos accesorios y otros de gestión corriente;>30|Ingresos por arrendamientos;>31|Resto;"
     "32|Subvenciones de explotación incorporadas"},
    {{13, 15}, 2, {6, 6}, "Gastos de personal",
     "33|Sueldos y salarios y asimilados;34|Indemnizaciones;35|Seguridad Social a cargo de la empresa;"
     "36|Retribuciones a largo plazo mediante aportación;37|Retribuciones mediante elementos patrimoniales;"
     "38|Otros gastos sociales;+15 58|Provisiones"},
    {{13, 15}, 3, {11, 11}, "Deterioro y resultado por enajenaciones del inmovilizado",
     "=Deterioro y pérdidas;>39|Deterioros;>40|Reversión de deterioros;=Resultados por enajenaciones y otras;"
     ">41|Beneficios;>42|Pérdidas"},
    {{13, 15}, 4, {13, 13}, "Otros ingresos financieros",
     "=De participaciones en instrumentos de patrimonio;>43|En empresas del grupo y asociadas;>44|En terceros;"
     "=De valores negociables y otros instrumentos financieros;>45|De empresas del grupo y asociadas;"
     ">46|De terceros"},
    {{13, 15}, 5, {14, 14}, "Gastos financieros",
     "47|Por deudas con empresas del grupo y asociadas;48|Por deudas con terceros;"
     "49|Por actualización de provisiones"},
    {{13, 15}, 6, {17, 17}, "Deterioro y resultado por enajenación de instrumentos financieros",
     "=Deterioros y pérdidas;>50|Deterioros empresas del grupo a largo plazo;>51|Deterioros otras empresas;"
     ">52|Reversión de deterioros emp. grupo a l.p.;>53|Reversión de deterioros otras empresas;"
     "=Resultados por enajenación y otras;>54|Beneficios empresas del grupo a largo plazo;"
     ">55|Beneficios otras empresas;>56|Pérdidas empresas del grupo a largo plazo;>57|Pérdidas otras empresas"},
    {{18}, 1, {13}, "Ingresos accesorios y otros de gestión corriente", "62|Ingresos por arrendamientos;63|Resto"},
    {{18}, 2, {16}, "Sueldos, salarios y asimilados",
     "64|Sueldos y salarios;65|Indemnizaciones;66|Retribuciones instrumentos patrimonio"},
    {{18}, 3, {17}, "Cargas sociales", "67|Seguridad Social;68|Retribuciones;69|Otros gastos sociales"},
    {{18}, 4, {28}, "Deterioro y pérdidas", "70|Deterioros;71|Reversión de deterioros"},
    {{18}, 5, {29}, "Resultados por enajenaciones y otras", "72|Beneficios;73|Pérdidas"},
    {{18}, 6, {48}, "Deterioros y pérdidas",
     "74|Deterioro empresa de grupo;75|Deterioro otras empresas;76|Reversión de deterioro;"
     "77|Reversión de otros deterioros"},
    {{18}, 7, {49}, "Resultados por enajenaciones y otras",
     "78|Beneficios empresa de grupo;79|Beneficios otras empresas;80|Pérdidas empresas de grupo;"
     "81|Pérdidas otras empresas"},
};

// The notes annexes 6 and 7: NUM = term x 100 + column x 10 + row, every
// combination a field, the rows in two frames.
struct TRejillaFuente {
  int Tipo;
  const char* Terminos[2];
  const char* Columnas[3];
  // The rows of the frame "Formato Abreviado", then of "Formato Pyme".
  QList<const char*> Abreviado;
  QList<const char*> Pyme;
};

const TRejillaFuente kRejillas[] = {
    {60,
     {"A) ACTIVOS FINANCIEROS A LARGO PLAZO", "B) ACTIVOS FINANCIEROS A CORTO PLAZO"},
     {"Instrumentos de patrimonio", "Valores representativos deuda", "Créditos derivados y otros"},
     {"- Activos a valor razonable con cambio en PyG", "- Inversiones mantenidas hasta el vencimiento",
      "- Préstamos y partidas a cobrar", "- Activos disponibles para la venta", "- Derivados de cobertura"},
     {"- Activos financieros mantenidos para negociar", "- Activos financieros a coste amortizado",
      "- Activos financieros a coste"}},
    {70,
     {"A) PASIVOS FINANCIEROS A LARGO PLAZO", "B) PASIVOS FINANCIEROS A CORTO PLAZO"},
     {"Deudas entidades de crédito", "Obligaciones y otros valores", "Derivados y otros"},
     {"- Débitos y partidas a pagar", "- Pasivos a valor razonable con cambios en PyG", "- Otros"},
     {"- Pasivos financieros a coste amortizado", "- Pasivos financieros mantenidos para negociar"}},
};

TTipoCatalogo T(int Tipo, const char* Prefijo, const char* PaginaFamilia, const char* TituloFamilia,
                const char* Cuaderno, const char* Pagina, const char* TituloPagina) {
  TTipoCatalogo t;
  t.Tipo = Tipo;
  t.Prefijo = QString::fromUtf8(Prefijo);
  t.PaginaFamilia = QString::fromUtf8(PaginaFamilia);
  t.TituloFamilia = QString::fromUtf8(TituloFamilia);
  t.Cuaderno = QString::fromUtf8(Cuaderno);
  t.Pagina = QString::fromUtf8(Pagina);
  t.TituloPagina = QString::fromUtf8(TituloPagina);
  const bool anexo = Tipo == 50 || Tipo == 60 || Tipo == 70;
  t.Caracteres = anexo ? 255 : 150;
  t.Mayusculas = !anexo;
  t.Columnas = Tipo == 20 || Tipo == 22 || Tipo == 23 || Tipo == 27 || Tipo == 30 || Tipo == 34;
  return t;
}

// The indentation a caption's numbering gives: "A)" 0, "A-1)" and roman
// numerals 1, "1." 2, "a)" and "- " 3, "a1)" 4; plain texts 0.
int Sangria(const QString& Texto) {
  static const QList<std::pair<QRegularExpression, int>> reglas = {
      {QRegularExpression(QStringLiteral("^[A-Z]-?\\d\\) ")), 1},
      {QRegularExpression(QStringLiteral("^[A-Z]\\) ")), 0},
      {QRegularExpression(QStringLiteral("^[IVX]+\\. ")), 1},
      {QRegularExpression(QStringLiteral("^\\d+\\. ")), 2},
      {QRegularExpression(QStringLiteral("^[a-z] ?\\d\\) ")), 4},
      {QRegularExpression(QStringLiteral("^[a-z]\\) ")), 3},
      {QRegularExpression(QStringLiteral("^- ")), 3},
  };
  for (const auto& [regla, nivel] : reglas)
    if (regla.match(Texto).hasMatch()) return nivel;
  return 0;
}

struct TCatalogo {
  QList<TTipoCatalogo> Tipos;
  QMap<int, QList<TFilaCatalogo>> Filas;
  QList<TDesgloseCatalogo> Desgloses;
};

void AnadirFila(QList<TFilaCatalogo>& Filas, int Tipo, int Numero, const QString& Texto) {
  TFilaCatalogo f;
  f.Tipo = Tipo;
  f.Numero = Numero;
  f.Texto = Texto;
  f.Sangria = Sangria(Texto);
  Filas << f;
}

TCatalogo Construir() {
  TCatalogo c;
  c.Tipos = {
      T(14, "Cuentas", "PaginaPyme", "Pymes", "CuadernoPymes", "PaginaBalancePymes", "Balance"),
      T(13, "PyGPyme", "PaginaPyme", "Pymes", "CuadernoPymes", "PaginaPyGPymes", "Pérdidas y Ganancias"),
      T(23, "PatrimonioPyme", "PaginaPyme", "Pymes", "CuadernoPymes", "PaginaPatrimonioPymes",
        "Cambios en el patrimonio neto"),
      T(16, "BalanceAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado", "PaginaBalanceAbreviado",
        "Balance"),
      T(15, "PyGAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado", "PaginaPyGAbreviado",
        "Pérdidas y Ganancias"),
      T(21, "EstadoAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado", "PaginaPatrimonioAbreviadoA",
        "Cambio en el patrimonio neto (A)"),
      T(22, "PatrimonioAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado",
        "PaginaPatrimonioAbreviadoB", "Cambios en el patrimonio neto (B)"),
      T(17, "BalanceNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaBalanceNormal", "Balance"),
      T(18, "PyGNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaPyGNormal", "Pérdidas y Ganancias"),
      T(19, "EstadoNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaPatrimonioNormalA",
        "Cambio en el patrimonio neto (A)"),
      T(20, "PatrimonioNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaPatrimonioNormalB",
        "Cambio en el patrimonio neto (B)"),
      T(60, "Memoria6_", "PaginaMemoria", "Memoria", "CuadernoMemoria", "PaginaMemoriaAnexo6",
        "Anexo 6 - Activos financieros"),
      T(70, "Memoria7_", "PaginaMemoria", "Memoria", "CuadernoMemoria", "PaginaMemoriaAnexo7",
        "Anexo 7 - Pasivos financieros"),
      T(50, "Memoria10_", "PaginaMemoria", "Memoria", "CuadernoMemoria", "PaginaMemoriaAnexo10",
        "Anexo 10 - Ingresos y gastos"),
      T(24, "BalanceAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa",
        "PaginaBalanceAbrevCooperativa", "Balance"),
      T(25, "PyGAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa",
        "PaginaPyGAbrevCooperativa", "Pérdidas y Ganancias"),
      T(26, "EstadoAAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa",
        "PaginaPatrimonioAbrevCooperativaA", "Cambio en el patrimonio neto (A)"),
      T(27, "PatrimonioAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado",
        "CuadernoAbreviadoCooperativa", "PaginaPatrimonioAbrevCooperativaB", "Cambios en el patrimonio neto (B)"),
      T(28, "BalancePymCooperativa", "PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa",
        "PaginaBalancePymCooperativa", "Balance"),
      T(29, "PyGPymCooperativa", "PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa",
        "PaginaPyGPymCooperativa", "Pérdidas y Ganancias"),
      T(30, "PatrimonioPymCooperativa", "PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa",
        "PaginaPatrimonioPymCooperativa", "Cambios en el patrimonio neto"),
      T(31, "BalanceNorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaBalanceNorCooperativa", "Balance"),
      T(32, "PyGNorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaPyGNorCooperativa", "Pérdidas y Ganancias"),
      T(33, "EstadoANorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaPatrimonioNorCooperativaA", "Cambio en el patrimonio neto (A)"),
      T(34, "PatrimonioNorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaPatrimonioNorCooperativaB", "Cambio en el patrimonio neto (B)"),
  };

  // The statement lines.
  int tipo = 0;
  for (const QString& linea : QString::fromUtf8(kLineas).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (linea.startsWith(QLatin1Char('@'))) {
      tipo = linea.mid(1).toInt();
      continue;
    }
    if (linea.startsWith(QLatin1Char('='))) {
      AnadirFila(c.Filas[tipo], tipo, 0, linea.mid(1));
      continue;
    }
    const QStringList p = linea.split(QLatin1Char('|'));
    AnadirFila(c.Filas[tipo], tipo, p.at(0).toInt(), p.value(1));
    if (p.value(2) == QLatin1String("oculta"))
      c.Filas[tipo].last().Oculta = true;
    else
      c.Filas[tipo].last().Desglose = p.value(2).toInt();
  }

  // The annex grids.
  for (const TRejillaFuente& r : kRejillas) {
    QList<TFilaCatalogo>& filas = c.Filas[r.Tipo];
    for (int t = 1; t <= 2; ++t) {
      AnadirFila(filas, r.Tipo, 0, QString::fromUtf8(r.Terminos[t - 1]));
      for (int col = 0; col <= 2; ++col) {
        AnadirFila(filas, r.Tipo, 0, QString::fromUtf8(r.Columnas[col]));
        int fila = 1;
        AnadirFila(filas, r.Tipo, 0, QStringLiteral("Formato Abreviado"));
        for (const char* texto : r.Abreviado) AnadirFila(filas, r.Tipo, NumeroRejilla(t, col, fila++), QString::fromUtf8(texto));
        AnadirFila(filas, r.Tipo, 0, QStringLiteral("Formato Pyme"));
        for (const char* texto : r.Pyme) AnadirFila(filas, r.Tipo, NumeroRejilla(t, col, fila++), QString::fromUtf8(texto));
      }
    }
  }

  // The breakdown dialogs and their hidden lines, after the kind's lines.
  for (const TDesgloseFuente& d : kDesgloses)
    for (qsizetype k = 0; k < d.Tipos.size(); ++k) {
      TDesgloseCatalogo g;
      g.Tipo = d.Tipos.at(k);
      g.Tag = d.Tag;
      g.Junto = d.Junto.at(k);
      g.Titulo = QString::fromUtf8(d.Titulo);
      for (QString parte : QString::fromUtf8(d.Lineas).split(QLatin1Char(';'))) {
        if (parte.startsWith(QLatin1Char('+'))) {
          const qsizetype blanco = parte.indexOf(QLatin1Char(' '));
          if (parte.mid(1, blanco - 1).toInt() != g.Tipo) continue;
          parte = parte.mid(blanco + 1);
        }
        TLineaDesglose l;
        if (parte.startsWith(QLatin1Char('='))) {
          l.Texto = parte.mid(1);
        } else {
          l.Sangrada = parte.startsWith(QLatin1Char('>'));
          if (l.Sangrada) parte.remove(0, 1);
          const qsizetype barra = parte.indexOf(QLatin1Char('|'));
          l.Numero = parte.left(barra).toInt();
          l.Texto = parte.mid(barra + 1);
          TFilaCatalogo f;
          f.Tipo = g.Tipo;
          f.Numero = l.Numero;
          f.Texto = l.Texto;
          f.Sangria = l.Sangrada ? 1 : 0;
          f.Oculta = true;
          f.Junto = g.Junto;
          c.Filas[g.Tipo] << f;
        }
        g.Lineas << l;
      }
      c.Desgloses << g;
    }
  return c;
}

const TCatalogo& Catalogo() {
  static const TCatalogo c = Construir();
  return c;
}

}  // namespace

const QList<TTipoCatalogo>& TiposCatalogo() { return Catalogo().Tipos; }

const TTipoCatalogo* TipoCatalogo(int Tipo) {
  for (const TTipoCatalogo& t : Catalogo().Tipos)
    if (t.Tipo == Tipo) return &t;
  return nullptr;
}

const QList<TFilaCatalogo>& FilasCatalogo(int Tipo) {
  static const QList<TFilaCatalogo> ninguna;
  const auto it = Catalogo().Filas.constFind(Tipo);
  return it == Catalogo().Filas.cend() ? ninguna : it.value();
}

QList<int> LineasCatalogo(int Tipo) {
  QList<int> r;
  for (const TFilaCatalogo& f : FilasCatalogo(Tipo))
    if (f.Numero > 0) r << f.Numero;
  return r;
}

const TFilaCatalogo* LineaCatalogo(int Tipo, int Numero) {
  if (Numero <= 0) return nullptr;
  for (const TFilaCatalogo& f : FilasCatalogo(Tipo))
    if (f.Numero == Numero) return &f;
  return nullptr;
}

QString CampoCatalogo(int Tipo, int Numero) {
  const TTipoCatalogo* t = TipoCatalogo(Tipo);
  return t ? t->Prefijo + QString::number(Numero) : QString();
}

bool LineaDeCampo(const QString& Campo, int& Tipo, int& Numero) {
  for (const TTipoCatalogo& t : Catalogo().Tipos) {
    if (!Campo.startsWith(t.Prefijo)) continue;
    const QString resto = Campo.mid(t.Prefijo.size());
    bool ok = !resto.isEmpty() && resto.at(0).isDigit();
    const int n = ok ? resto.toInt(&ok) : 0;
    if (ok && LineaCatalogo(t.Tipo, n) && QString::number(n) == resto) {
      Tipo = t.Tipo;
      Numero = n;
      return true;
    }
  }
  return false;
}

int TotalLineasCatalogo() {
  int n = 0;
  for (const TTipoCatalogo& t : Catalogo().Tipos) n += static_cast<int>(LineasCatalogo(t.Tipo).size());
  return n;
}

const TDesgloseCatalogo* DesgloseCatalogo(int Tipo, int Tag) {
  for (const TDesgloseCatalogo& d : Catalogo().Desgloses)
    if (d.Tipo == Tipo && d.Tag == Tag) return &d;
  return nullptr;
}

QList<const TDesgloseCatalogo*> DesglosesCatalogo(int Tipo) {
  QList<const TDesgloseCatalogo*> r;
  for (const TDesgloseCatalogo& d : Catalogo().Desgloses)
    if (d.Tipo == Tipo) r << &d;
  return r;
}
