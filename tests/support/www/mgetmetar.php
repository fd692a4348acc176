<html><head><title>METAR lookup (test)</title></head>
<body><p>Current weather observations. Enter a four-letter station identifier.</p></body></html>
